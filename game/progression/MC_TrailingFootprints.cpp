#include "game/progression/MC_TrailingFootprints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Template.h"
#include "game/core/GameHooks.h"

namespace tiptoe {

void MC_TrailingFootprints::Init() {
  MC_Trailing::Init();
  isRight = false;
  timer = kFirstStep;
}

void MC_TrailingFootprints::UpdateParts(float dt) {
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
  const GameHooks& hooks = GameHooks::Get();
  const Vec3 position = transform()->position() + transform()->right() * (isRight ? kFootOffset : -kFootOffset);
  GameObject* print = CallHookOr(hooks.playEffect, static_cast<GameObject*>(nullptr), eff, position);
  if (!print) {
    print = Templates::Instantiate(eff);
    if (!print) return;
    Destroy(print, kPrintLife);
  }
  Transform* t = print->transform();
  t->SetPosition(position);
  Vec3 dir = CallHookOr(hooks.characterSpaceDir, transform()->forward());
  if (glm::length(dir) > 1e-4f) t->SetForward(dir);
  // Attached keeping its numbers: the world coordinates become local ones under the root.
  if (Transform* root = CallHookOr(hooks.levelRotationRoot, static_cast<Transform*>(nullptr))) {
    t->SetParent(root, false);
    Vec3 local = t->localPosition();
    local.y = kPrintHeight;
    t->SetLocalPosition(local);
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
