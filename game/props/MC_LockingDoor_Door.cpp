/*
 * Opens the door on a Character-layer touch, provided the owning prop reports that the key is
 * held. Init has to run first, since touches are ignored while there is no owner.
 */
#include "game/props/MC_LockingDoor_Door.h"

#include "engine/physics/Collider.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/props/IHasKey.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void MC_LockingDoor_Door::Init(IHasKey* prop, std::string name) {
  _prop = prop;
  animationName = std::move(name);
  _animDoor = Ref<Animator>(GetComponent<Animator>());
}

void MC_LockingDoor_Door::OnTriggerEnter(Collider* other) {
  if (!other || !_prop || !IsOnLayer(other, "Character")) return;
  // isOpen is never cleared here, so the key is used and the animation played for one opening
  // only.
  if (!_prop->HasKey() || isOpen) return;
  _prop->CB_UseKey();
  if (_animDoor) _animDoor->Play(animationName);
  if (IsSecondAgent(other->gameObject())) {
    if (auto* second = ZK_Character2::existing()) second->PlayAnimUseKey();
  } else if (auto* agent = ZK_Character::existing()) {
    agent->PlayAnimUseKey();
  }
  isOpen = true;
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_LockingDoor_Door, nullptr)
