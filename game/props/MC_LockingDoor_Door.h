#pragma once
// The door part shared by the locked door and the cage: it opens once the
// agent who carries the key touches it.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class IHasKey;

class MC_LockingDoor_Door : public Component {
  TIPTOE_COMPONENT(MC_LockingDoor_Door)

 public:
  IHasKey* _prop = nullptr;  // the owning door or cage, a component of an ancestor
  Ref<Animator> _animDoor;
  std::string animationName;
  bool isOpen = false;

  void Init(IHasKey* prop, std::string name);
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
