#pragma once
// An event source that wakes guards waiting at wait-event road points. When it
// fires, every registered guard (in registration order, duplicates included)
// gets TriggerEventToMove with the source's transform.
#include <vector>

#include "engine/core/Ref.h"

namespace tiptoe {

class Transform;
class ZK_GuardBase;

class IRegisterEventTarget {
 public:
  virtual ~IRegisterEventTarget() = default;
  virtual void RegisterEventTarget(ZK_GuardBase* guard) = 0;
};

/// Notifies `guards` in order with `source`; guards destroyed meanwhile are skipped.
void NotifyGuards(const std::vector<Ref<ZK_GuardBase>>& guards, Transform* source);

}  // namespace tiptoe
