#pragma once
// A stop where a guard waits for an event from one of the listed sources
// (a decoration, glass, a guard trigger or a shout guard).
#include <vector>

#include "game/guards/MC_RoadPointBase.h"

namespace tiptoe {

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

}  // namespace tiptoe
