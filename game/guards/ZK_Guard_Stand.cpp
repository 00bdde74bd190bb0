/*
 * Moves the guard in a straight line to one point and turns it to the point's direction. It stays
 * in Move even after arriving, so DoUpdate measures the distance each time and walks it back if it
 * is pushed away. A collision sets `isTouchChar`, which stops walking and turning until a routine
 * clears it. Dead ends all of this: updates and collisions are then ignored.
 */
#include "game/guards/ZK_Guard_Stand.h"

#include "engine/physics/Collision.h"
#include "game/guards/MC_OnColl_Guard.h"
#include "game/guards/ZK_ConeOfSight.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void ZK_Guard_Stand::SetGuardState(EGuardState value) {
  if (_guardState == value) return;
  _guardState = value;
  if (value == EGuardState::Dead) {
    if (_rig) _rig->SetConstraints(RigidbodyConstraints::None);
    SettleWhenDead();
    if (_cone) _cone->gameObject()->SetActive(false);
  }
}

void ZK_Guard_Stand::Init() {
  // No common set-up: the helmet is never handled, and `_guard` comes from
  // level data (it must name the same "Guard" child found here).
  Transform* body = transform()->Find("Guard");
  // A body already named by level data is kept; the child found by name only fills the gap.
  if (body && !_guard) _guard = Ref<Transform>(body);
  if (Transform* t = transform()->Find("StandPoint")) _standPoint = Ref<Transform>(t);
  if (Transform* t = transform()->Find("StartPoint")) _startPoint = Ref<Transform>(t);
  _rig = Ref<Rigidbody>(gameObject()->GetComponentInChildren<Rigidbody>(true));
  _anim = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>(true));
  if (auto* forwarder = gameObject()->GetComponentInChildren<MC_OnColl_Guard>(true)) forwarder->Init(this);
  _cone = Ref<ZK_ConeOfSight>(gameObject()->GetComponentInChildren<ZK_ConeOfSight>(true));
  if (_cone) _cone->Init(this);
  if (_startPoint) {
    Body()->SetPosition(_startPoint->position());
    Body()->SetForward(_startPoint->forward());
  }
  _guardState = EGuardState::Move;  // stored directly: no side effects
}

void ZK_Guard_Stand::DoUpdate(float dt) {
  if (_guardState != EGuardState::Move) return;
  // Comes before the touch test, so the ground is held during a bump too.
  HoldGround();
  if (isTouchChar || !_standPoint) return;
  Transform* body = Body();
  const Vec3 to = _standPoint->position() - body->position();
  // Arrival means closer than two steps: at speed 1 and a 0.02 s frame, under 0.04. A tighter
  // limit could let the full-length step jump past the point and back. The body is not snapped
  // onto it.
  if (glm::length(to) < _moveSpeed * dt * 2) {
    TurnToward(_standPoint->forward());
    return;
  }
  const Vec3 step = glm::normalize(to);
  body->SetPosition(body->position() + step * _moveSpeed * dt);
  TurnToward(step);
}

void ZK_Guard_Stand::OnCollEnter(const Collision& collision) {
  if (_guardState == EGuardState::Dead) return;
  if (CanDead && IsOnLayer(collision.gameObject, "Character")) SetGuardState(EGuardState::Dead);
  // If the line above killed the guard, the state is no longer Move and no pause is set.
  if (_guardState == EGuardState::Move) isTouchChar = true;
}

void ZK_Guard_Stand::OnCollExit(const Collision&) {
  if (_guardState != EGuardState::Dead) StartRoutine(setTouchCharFalse());
}

Routine ZK_Guard_Stand::setTouchCharFalse() {
  // The pause outlasts the contact by half a second; until then DoUpdate neither steps nor turns.
  co_await WaitSeconds{0.5f};
  isTouchChar = false;
}

void ZK_Guard_Stand::FindChar() {
  if (_anim) _anim->Play("Police_FindChar");
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Guard_Stand, [](auto& t) {
  tiptoe::ZK_GuardBase::DescribeFields(t);
  t.Field("_moveSpeed", &tiptoe::ZK_Guard_Stand::_moveSpeed);
})
