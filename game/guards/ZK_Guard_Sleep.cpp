/*
 * Keeps a guard inert until its trigger is entered or it is killed, and trims its drawn zone once
 * at start. Waking and dying each give the body a rigid body, and the level pull in DoUpdate acts
 * only once `_rig` is set. Waking leaves `_guardState` alone; the disabled trigger is what marks
 * the guard as woken. Death looks for the rigid body to tell a woken guard from a sleeping one.
 */
#include "game/guards/ZK_Guard_Sleep.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"

namespace tiptoe {

void ZK_Guard_Sleep::Init() {
  ZK_GuardBase::Init();
  _Trigger = Ref<Collider>(GetComponent<Collider>());
  FitZoneToFloor();
}

namespace {
// Floor-plane extent of a unit box placed by `t` (its corners, x and z).
void WidenByBox(const Transform& t, const Vec3& center, const Vec3& size, Vec2& lo, Vec2& hi) {
  // Corners are taken in world space, so a turned box is measured correctly. The bounds only grow,
  // which lets several ground boxes add up to one extent.
  for (float x : {-0.5f, 0.5f})
    for (float z : {-0.5f, 0.5f}) {
      const Vec3 p = t.TransformPoint(center + Vec3(x, 0, z) * size);
      lo = glm::min(lo, Vec2(p.x, p.z));
      hi = glm::max(hi, Vec2(p.x, p.z));
    }
}
}  // namespace

void ZK_Guard_Sleep::FitZoneToFloor() {
  Transform* zone = transform()->Find("Sleeping/Zone");
  auto* floor = GetComponentInParent<ZK_FloorData>();
  if (!zone || !floor) return;
  const Vec3 right = zone->right();
  const bool alongX = std::abs(right.x) > 0.999f, alongZ = std::abs(right.z) > 0.999f;
  if (!alongX && !alongZ) return;  // a square turned off the floor's grid is left as it is
  // The bounds start inside out so that the first corner replaces both; if they are still inverted
  // after the loop, no ground box was found.
  Vec2 groundLo(1e9f), groundHi(-1e9f);
  for (BoxCollider* box : floor->gameObject()->GetComponentsInChildren<BoxCollider>())
    if (box->gameObject()->name() == "M_SA_ground_01") WidenByBox(*box->transform(), box->center(), box->size(), groundLo, groundHi);
  if (groundLo.x > groundHi.x) return;  // no ground to fit to
  Vec2 lo(1e9f), hi(-1e9f);
  WidenByBox(*zone, Vec3(0), Vec3(1), lo, hi);
  const Vec2 fitLo = glm::max(lo, groundLo), fitHi = glm::min(hi, groundHi);
  if (fitLo.x >= fitHi.x || fitLo.y >= fitHi.y) {
    zone->gameObject()->SetActive(false);
    return;
  }
  // The share of each world axis that is kept; y of these vectors holds world z. A zone from 8 to
  // 12 over ground ending at 11 keeps 3 / 4 = 0.75 and is centred at 9.5.
  const Vec2 shrink = (fitHi - fitLo) / (hi - lo);
  Vec3 scale = zone->localScale();
  // After a quarter turn the zone's local x runs along world z, so the two factors swap.
  scale.x *= alongX ? shrink.x : shrink.y;
  scale.z *= alongX ? shrink.y : shrink.x;
  zone->SetLocalScale(scale);
  const Vec2 middle = (fitLo + fitHi) * 0.5f;
  zone->SetPosition(Vec3(middle.x, zone->position().y, middle.y));
}

void ZK_Guard_Sleep::DoUpdate(float) {
  if (_rig) LevelPull();
}

void ZK_Guard_Sleep::OnTriggerEnter(Collider* other) {
  if (!other || !_Trigger || !_Trigger->enabled()) return;
  auto* agent = ZK_Character::existing();
  if (!agent || agent->CharacterState() != ECharacterState::Playing) return;
  if (!other->gameObject()->GetComponent<Rigidbody>()) return;
  if (_guardState == EGuardState::Dead) return;
  WakeUp();
}

void ZK_Guard_Sleep::WakeUp() {
  if (_sleepEffect) _sleepEffect->SetActive(false);
  if (!_anim) return;
  _anim->Play("Police_WakeUp");
  Transform* body = Body();
  Rigidbody* rig = body->gameObject()->GetComponent<Rigidbody>();
  if (!rig) rig = body->gameObject()->AddComponent<Rigidbody>();
  rig->SetConstraints(RigidbodyConstraints::FreezeRotation);
  rig->SetUseGravity(false);
  _rig = Ref<Rigidbody>(rig);
  _Trigger->SetEnabled(false);  // a guard wakes once
  Invoke("FreezePose", 1.f, [this] {
    if (_anim) _anim->SetEnabled(false);
  });
  // The trigger is already off here, so camouflaged agents leave behind an awake guard that cannot
  // catch them by this zone later.
  if (IsAgentCamouflaged()) return;
  if (auto* scene = ZK_SceneManager::existing()) PlayBodyEffect(scene->_symbolEffect);
  if (auto* game = ZK_Game::existing()) game->CharacterDead(EDeathCause::WokenSleeper);
}

void ZK_Guard_Sleep::SetGuardState(EGuardState value) {
  if (_guardState == value) return;
  _guardState = value;
  if (value != EGuardState::Dead) return;
  Transform* body = _guard ? _guard.Get() : nullptr;
  if (!body || body->gameObject()->GetComponent<Rigidbody>()) return;  // a woken guard only changes state
  // The body needs its rigid body before SettleWhenDead and KnockAway run, and `_rig` must point
  // to it for the level pull to follow.
  Rigidbody* rig = body->gameObject()->AddComponent<Rigidbody>();
  rig->SetConstraints(RigidbodyConstraints::None);
  rig->SetUseGravity(false);
  _rig = Ref<Rigidbody>(rig);
  SettleWhenDead();
  if (auto* agent = ZK_Character::existing()) KnockAway(agent->transform()->position(), 10.f);
  if (_Trigger) _Trigger->SetEnabled(false);
  if (_anim) _anim->SetEnabled(false);
  if (_sleepEffect) _sleepEffect->SetActive(false);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Guard_Sleep, [](auto& t) {
  tiptoe::ZK_GuardBase::DescribeFields(t);
  t.Field("_sleepEffect", &tiptoe::ZK_Guard_Sleep::_sleepEffect);
})
