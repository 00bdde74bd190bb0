#pragma once
// The power grid's deadly line between its two posts: touching it ends the
// run for the agent and throws a guard.
#include "engine/physics/BoxCollider.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class MC_PowerGrid_Line : public Component {
  TIPTOE_COMPONENT(MC_PowerGrid_Line)

 public:
  Ref<BoxCollider> _lineColl;

  void Init(Transform* end);
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider* other) override;

 private:
  /// A guard body touched the line: the guard is the component on its parent.
  void ShockGuard(GameObject* body);
};

}  // namespace tiptoe
