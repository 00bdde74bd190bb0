#pragma once
// Road points: the stops of a guard's route, found under the guard's child
// "RoadPoint" in hierarchy order. What a guard does on arrival depends on the
// kind; positions and facings are read live, so a moving point is followed.
#include <vector>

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

class MC_RoadPoint_Normal : public MC_RoadPointBase {
  TIPTOE_COMPONENT(MC_RoadPoint_Normal)
};

class MC_RoadPoint_Stand : public MC_RoadPointBase {
  TIPTOE_COMPONENT(MC_RoadPoint_Stand)
 public:
  MC_RoadPoint_Stand() { _pointType = RoadPointType::stand; }
};

class MC_RoadPoint_WaitTime : public MC_RoadPointBase {
  TIPTOE_COMPONENT(MC_RoadPoint_WaitTime)
 public:
  MC_RoadPoint_WaitTime() { _pointType = RoadPointType::waitTime; }
  float _waitTime = 3;
};

class MC_RoadPoint_WatiEvent : public MC_RoadPointBase {
  TIPTOE_COMPONENT(MC_RoadPoint_WatiEvent)
 public:
  MC_RoadPoint_WatiEvent() { _pointType = RoadPointType::waitEvent; }
  /// The event sources this stop waits for.
  std::vector<Ref<Transform>> eventObjList;

  /// Also registers the guard with every listed source, up to the first empty entry.
  void Init(ZK_GuardBase* guard) override;
  bool Lists(const Transform* source) const;
};

/// A data-only marker that no guard logic reads.
class PatrolWaypoint : public Component {
  TIPTOE_COMPONENT(PatrolWaypoint)
 public:
  float StopProbability = 0.5f;
  float StopDuration = 3;
  float StopDurationVariation = 2;
};

/// Passes the guard body's collisions with the agent or the pushed object
/// "M_push_04" to its guard, with a hit effect at the first contact.
class MC_OnColl_Guard : public Component {
  TIPTOE_COMPONENT(MC_OnColl_Guard)
 public:
  Ref<ZK_GuardBase> _guard;

  void Init(ZK_GuardBase* guard);
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
};

}  // namespace tiptoe
