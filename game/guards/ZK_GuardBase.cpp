/*
 * Holds what the guard kinds share: finding the body and animator, dying, moving the body by force
 * and asking whether the agent can be seen. Init fills _guard and _anim but not _rig; the force
 * methods do nothing while _rig is empty. Pulls, knocks and holds are worked out against the
 * current floor's up axis, since a floor can be turned as a whole. A power-grid death runs in two
 * steps that share _powerGridForward: the shock at once, the throw one second later.
 */
#include "game/guards/ZK_GuardBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/ZK_Tools.h"
#include "game/effects/ZK_Effect.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/guards/IRegisterEventTarget.h"
#include "game/items/ZK_ItemSystem.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/types/ELevelType.h"

namespace tiptoe {

void NotifyGuards(const std::vector<Ref<ZK_GuardBase>>& guards, Transform* source) {
  const auto snapshot = guards;  // a guard's reaction may register or notify again
  for (const auto& guard : snapshot)
    if (guard) guard->TriggerEventToMove(source);
}

void ZK_GuardBase::SetGuardState(EGuardState value) {
  if (_guardState != value) _guardState = value;
}

Transform* ZK_GuardBase::Body() const { return _guard ? _guard.Get() : transform(); }

void ZK_GuardBase::Init() {
  // A child named "Guard" replaces a body set in content; without such a child that reference
  // stays as it was.
  if (Transform* body = transform()->Find("Guard")) _guard = Ref<Transform>(body);
  _anim = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>(true));
  if (_objHelmet) {
    auto* scene = ZK_SceneManager::existing();
    _objHelmet->SetActive(scene && scene->CurLevelType() == ELevelType::Space);
    if (_anim) {
      _objHelmet->transform()->SetParent(_anim->transform(), false);
      _objHelmet->transform()->SetLocalPosition(Vec3{0});
    }
  }
}

void ZK_GuardBase::ShootDead(const Vec3&) { SetGuardState(EGuardState::Dead); }

void ZK_GuardBase::PowerGridDead(const Vec3& pos) {
  Transform* body = Body();
  // Positive means the line is in front of the body; behind it or exactly beside it gives false.
  // The side is stored now because the throw needs it a second later.
  _powerGridForward = glm::dot(pos - body->position(), body->forward()) > 0;
  SetGuardState(EGuardState::Dead);
  if (_anim) _anim->Play("ElectricShock");
  if (auto* scene = ZK_SceneManager::existing()) PlayBodyEffect(scene->_electricShockEffect);
  Invoke("PowerGridDeadFinish", 1.f, [this] { PowerGridDeadFinish(); });
}

void ZK_GuardBase::PowerGridDeadFinish() {
  if (_anim) _anim->Play("GuardIdle");
  if (!_rig) return;
  Transform* body = Body();
  // f points to the side that was touched, so the impulse of -10 * f throws the body the other
  // way.
  const Vec3 f = _powerGridForward ? body->forward() : -body->forward();
  const Vec3 r = _powerGridForward ? -body->right() : body->right();
  // Thrown up and away from the line, tipping over.
  _rig->AddForce(body->up() - 10.f * f, ForceMode::Impulse);
  _rig->AddTorque(30.f * r, ForceMode::Impulse);
}

namespace {
// With the floor's grip this stops a knocked body within about two units.
constexpr float kDeadDrag = 4.f;

Vec3 FloorUp() {
  if (auto* scene = ZK_SceneManager::existing(); scene && scene->_curLevelData)
    return scene->_curLevelData->transform()->up();
  // Without a scene or level data the floor counts as level.
  return Vectors::kUp;
}
}  // namespace

void ZK_GuardBase::LevelPull() {
  if (_rig) _rig->AddForce(-FloorUp() * 20.f);
}

void ZK_GuardBase::KnockAway(const Vec3& from, float strength) {
  if (!_rig) return;
  const Vec3 up = FloorUp();
  Vec3 away = Body()->position() - from;
  // Takes out the part along up: with up (0, 1, 0), (3, 2, 4) becomes (3, 0, 4), which normalises
  // to (0.6, 0, 0.8). A source straight above or below leaves no direction, hence the length check
  // before normalising.
  away -= up * glm::dot(away, up);
  if (glm::length(away) > 1e-4f) _rig->AddForce(strength * glm::normalize(away), ForceMode::Impulse);
}

void ZK_GuardBase::SettleWhenDead() {
  if (!_rig) return;
  _rig->SetDrag(kDeadDrag);
  _rig->SetAngularDrag(kDeadDrag);
}

bool ZK_GuardBase::FallOut() {
  Transform* body = Body();
  // A body that is already inactive returns false, so one fall is reported once.
  if (!body->gameObject()->activeSelf() || body->position().y > kFallLimit) return false;
  SetGuardState(EGuardState::Dead);
  body->gameObject()->SetActive(false);
  return true;
}

void ZK_GuardBase::HoldGround() {
  if (!_rig || _rig->isKinematic()) return;
  const Vec3 up = FloorUp();
  const Vec3 v = _rig->velocity();
  // With up (0, 1, 0), a velocity of (3, -2, 0) keeps (0, -2, 0), while (3, 2, 0) becomes zero.
  const Vec3 along = up * std::min(glm::dot(v, up), 0.f);  // falling stays, floating up does not
  if (glm::length(v - along) > 1e-4f) _rig->SetVelocity(along);
}

void ZK_GuardBase::TurnToward(const Vec3& direction) {
  Transform* body = Body();
  const float angle = ZK_Tools::AngleSigned(body->forward(), direction, body->up());
  Vec3 euler = body->localEulerAngles();
  // An error of 90 degrees turns the body by 9, the next call by 8.1, so the turn slows as it
  // nears the target.
  euler.y += angle / 10.f;
  body->SetLocalEulerAngles(euler);
}

ZK_Effect* ZK_GuardBase::PlayBodyEffect(const PrefabRef& effect) {
  // The manager is made on first use, as the agent's effects make it: a guard
  // may well be the first to show one.
  Transform* body = Body();
  return Zk_EffectManager::instance()->PlayEffect(effect, body, body->position());
}

bool IsAgentCamouflaged() {
  auto* agent = ZK_Character::existing();
  return agent && agent->IsCamouflage();
}

bool IsAgentUnseen() { return ZK_ItemSystem::AgentIsPotioning() || IsAgentCamouflaged(); }

}  // namespace tiptoe
