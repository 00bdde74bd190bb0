#pragma once
// Road points: the stops of a guard's route, found under the guard's child
// "RoadPoint" in hierarchy order. What a guard does on arrival depends on the
// kind; positions and facings are read live, so a moving point is followed.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class ZK_GuardBase;

enum class RoadPointType { normal = 0, stand = 1, waitTime = 2, waitEvent = 3 };

class MC_RoadPointBase : public Component {
 public:
  RoadPointType _pointType = RoadPointType::normal;

  /// Puts the point at height 0 in its parent (patrol guards only).
  virtual void Init(ZK_GuardBase* guard);

  template <class T>
  static void DescribeFields(ComponentType<T>& type) {
    type.Field("_pointType", static_cast<RoadPointType T::*>(&MC_RoadPointBase::_pointType));
  }
};

}  // namespace tiptoe
