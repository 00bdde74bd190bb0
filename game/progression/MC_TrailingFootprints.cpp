/*
 * Drops footprints on alternating sides while the trail moves. It reuses the base class's speed
 * measurement but replaces its UpdateParts, so the moving and standing parts are not switched
 * here. Each print is placed beside the trail, turned along the agent's direction and attached to
 * the level's rotation root if there is one.
 */
#include "game/progression/MC_TrailingFootprints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/effects/ZK_Effect.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"

namespace tiptoe {

// Also reached through the base class's Update when nobody initialised the trail, since Init is
// virtual.
void MC_TrailingFootprints::Init() {
  MC_Trailing::Init();
  isRight = false;
  timer = kFirstStep;
}

void MC_TrailingFootprints::UpdateParts(float dt) {
  // Standing still pauses the countdown without resetting it, so the next step resumes with the
  // time left.
  if (!IsMoving()) return;
  timer -= dt;
  // A hair of slack, so steps of 0.02 s meet the 0.1 s mark on the fifth frame.
  if (timer > 1e-5f) return;
  PlaceFootprint();
  timer = kStepInterval;
  isRight = !isRight;
}

void MC_TrailingFootprints::PlaceFootprint() {
  if (eff.empty()) return;
  const Vec3 position = transform()->position() + transform()->right() * (isRight ? kFootOffset : -kFootOffset);
  ZK_Effect* print = Zk_EffectManager::instance()->PlayEffect(PrefabRef(eff), nullptr, position);
  if (!print) return;
  Transform* t = print->transform();
  const ZK_Character* agent = ZK_Character::existing();
  const Vec3 dir = agent ? agent->_spaceDir : transform()->forward();
  // A near-zero vector has no direction to face; the print then keeps the rotation it was created
  // with.
  if (glm::length(dir) > 1e-4f) t->SetForward(dir);
  // Attached keeping its numbers: the world coordinates become local ones under the root.
  const ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (Transform* root = scene ? scene->_rotateRoot.Get() : nullptr) {
    // Read before SetParent, which changes the world pose when told not to preserve it. A print at
    // world (3, 1, 5) ends up at local x 3 and z 5, even under a tilted root.
    const Vec3 world = t->position();
    const Quat rotation = t->rotation();
    t->SetParent(root, false);
    t->SetLocalPositionAndRotation(Vec3(world.x, kPrintHeight, world.z), rotation);
  } else {
    Vec3 world = t->position();
    world.y = kPrintHeight;
    t->SetPosition(world);
  }
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_TrailingFootprints, [](auto& t) {
  t.Field("eff", &tiptoe::MC_TrailingFootprints::eff);
  t.Field("isRight", &tiptoe::MC_TrailingFootprints::isRight);
  t.Field("timer", &tiptoe::MC_TrailingFootprints::timer);
})
