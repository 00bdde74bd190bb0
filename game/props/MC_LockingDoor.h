#pragma once
// The two parts shared by the locked door and the cage: the key lying in the
// level and the door that opens once the agent who carries it touches it.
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

class MC_LockingDoor_Key : public Component {
  TIPTOE_COMPONENT(MC_LockingDoor_Key)

 public:
  IHasKey* _prop = nullptr;

  void Init(IHasKey* prop);
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
