/*
 * When a collider on the Guard layer enters the trigger, finds the guard component at or above it
 * and sets that guard's state to Dead.
 */
#include "game/props/MC_DeadWall.h"

#include "engine/physics/Collider.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void MC_DeadWall::OnTriggerEnter(Collider* other) {
  if (!other || !IsOnLayer(other, "Guard")) return;
  if (auto* guard = other->gameObject()->GetComponentInParent<ZK_GuardBase>(true))
    guard->SetGuardState(EGuardState::Dead);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_DeadWall, nullptr)
