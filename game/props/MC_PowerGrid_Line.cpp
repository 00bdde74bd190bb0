/*
 * Stretches a thin box between the two posts and turns contact with it into a lost run or a
 * shocked guard. Solid collisions and trigger entries are both handled, but only the trigger path
 * also plays the agent's shock.
 */
#include "game/props/MC_PowerGrid_Line.h"

#include "engine/physics/Collision.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void MC_PowerGrid_Line::Init(Transform* end) {
  _lineColl = Ref<BoxCollider>(GetComponent<BoxCollider>());
  const float length = end ? glm::distance(transform()->position(), end->position()) : 0.f;
  if (_lineColl) {
    _lineColl->SetSize({0.1f, 0.1f, length});
    // The centre sits half the length ahead because the box grows both ways from it: posts 6 apart
    // give size 6 and centre 3, covering local z 0 to 6. Without an end the length is 0.
    _lineColl->SetCenter({0, 0, length / 2});
  }
}

void MC_PowerGrid_Line::ShockGuard(GameObject* body) {
  // Only the direct parent is searched, so a body nested deeper is ignored.
  Transform* parent = body ? body->transform()->parent() : nullptr;
  if (!parent) return;
  if (auto* guard = parent->gameObject()->GetComponent<ZK_GuardBase>()) guard->PowerGridDead(transform()->position());
}

void MC_PowerGrid_Line::OnCollisionEnter(const Collision& collision) {
  if (IsOnLayer(collision.gameObject, "Character"))
    EndLevelByHazard(EDeathCause::PowerGrid);
  else if (IsOnLayer(collision.gameObject, "Guard"))
    ShockGuard(collision.gameObject);
}

void MC_PowerGrid_Line::OnTriggerEnter(Collider* other) {
  if (!other) return;
  GameObject* go = other->gameObject();
  if (IsOnLayer(go, "Character")) {
    EndLevelByHazard(EDeathCause::PowerGrid);
    if (IsSecondAgent(go)) {
      if (auto* second = ZK_Character2::existing()) second->ElectricShock();
    } else if (auto* agent = ZK_Character::existing()) {
      agent->ElectricShock();
    }
  } else if (IsOnLayer(go, "Guard")) {
    ShockGuard(go);
  }
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_PowerGrid_Line, nullptr)
