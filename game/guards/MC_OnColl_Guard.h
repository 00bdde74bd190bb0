#pragma once
// The guard body's collision forwarder.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class ZK_GuardBase;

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
