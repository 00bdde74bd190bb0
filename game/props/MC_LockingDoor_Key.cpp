/*
 * Tells the owning prop that its key was taken when a Character-layer body touches it, then has
 * the agent who touched it play the pick-up animation.
 */
#include "game/props/MC_LockingDoor_Key.h"

#include "engine/physics/Collider.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/props/IHasKey.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void MC_LockingDoor_Key::Init(IHasKey* prop) { _prop = prop; }

void MC_LockingDoor_Key::OnTriggerEnter(Collider* other) {
  if (!other || !_prop || !IsOnLayer(other, "Character")) return;
  // The key keeps no taken state of its own, so every accepted touch reaches the owner.
  _prop->GetKey();
  if (IsSecondAgent(other->gameObject())) {
    if (auto* second = ZK_Character2::existing()) second->PlayAnimGetKey();
  } else if (auto* agent = ZK_Character::existing()) {
    agent->PlayAnimGetKey();
  }
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_LockingDoor_Key, nullptr)
