/*
 * Runs the guard through one state setter whose side effects happen at once. DoUpdate walks the
 * route or holds a point and then looks for the agent; a sighting sets Alert, which notifies the
 * registered guards and plays the alarm. A collision pauses the walk through `isTouchChar`, or
 * kills a guard that can die, and a routine lifts the pause later. `dtTime` is stored first in
 * each update because arrival and step length both depend on it.
 */
#include "game/guards/ZK_Guard_Shout.h"

#include "engine/physics/Collision.h"
#include "game/guards/MC_OnColl_Guard.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void ZK_Guard_Shout::SetGuardState(EGuardState value) {
  if (_guardState == value) return;
  // Stored before the side effects because ReachTarget calls this setter again: at a normal point
  // the nested call sets Move, and storing afterwards would overwrite it.
  _guardState = value;
  if (value == EGuardState::ReachTarget) {
    ReachTarget();
  } else if (value == EGuardState::Alert) {
    NotifyGuards(guardList, transform());
    FindChar();
  } else if (value == EGuardState::Dead) {
    EnterDead();
  }
}

void ZK_Guard_Shout::Init() {
  ZK_GuardBase::Init();
  // Its own wait-event points are not initialised: they register nothing.
  FindRoute();
  _rig = Ref<Rigidbody>(gameObject()->GetComponentInChildren<Rigidbody>(true));
  _rPointIndex = 0;
  if (auto* forwarder = gameObject()->GetComponentInChildren<MC_OnColl_Guard>(true)) forwarder->Init(this);
  if (_startPoint) Body()->SetPositionAndRotation(_startPoint->position(), _startPoint->rotation());
  // Runs last because a guard that starts dead goes through EnterDead, which needs `_rig`.
  SetGuardState(_isStartDead ? EGuardState::Dead : EGuardState::Move);
}

void ZK_Guard_Shout::DoUpdate(float dt) {
  dtTime = dt;
  switch (_guardState) {
    case EGuardState::Move:
      HoldGround();
      if (_roadPointList.empty() || isTouchChar) return;
      if (Arrived()) {
        SetGuardState(EGuardState::ReachTarget);
        if (_guardState == EGuardState::Dead) return;
      }
      StepTowardCurrentPoint();
      LevelPull();
      SightCheck();
      break;
    case EGuardState::Stand:
      HoldGround();
      if (MC_RoadPointBase* point = CurrentPoint()) TurnToward(point->transform()->forward());
      SightCheck();
      // SightCheck may just have raised the alarm, so only a guard that is still standing goes
      // back to a point it was pushed away from.
      if (_guardState == EGuardState::Stand)
        if (MC_RoadPointBase* point = CurrentPoint();
            point && glm::distance(point->transform()->position(), Body()->position()) > ArrivalDistance())
          SetGuardState(EGuardState::Move);
      break;
    case EGuardState::Alert:
      HoldGround();
      if (auto* agent = ZK_Character::existing(); agent && agent->gameObject()->activeInHierarchy())
        WatchAgent(agent->transform()->position());
      if (auto* second = ZK_Character2::existing(); second && second->gameObject()->activeInHierarchy())
        WatchAgent(second->transform()->position());
      break;
    case EGuardState::Dead:
      LevelPull();
      break;
    default:
      break;
  }
}

void ZK_Guard_Shout::SightCheck() {
  auto* agent = ZK_Character::existing();
  if (!agent || !agent->gameObject()->activeInHierarchy()) return;
  float angle, distance;
  Vec3 dir;
  LookAt(agent->transform()->position(), angle, dir, distance);
  // `_attackAngle` is the full width: 120 accepts less than 60 degrees to either side. With
  // `_attackDis` at 10, a distance of exactly 10 is already out. The ray is cast only once both
  // tests pass.
  if (angle >= _attackAngle * 0.5f || distance >= _attackDis) return;
  if (EyeSeesAgent(agent->transform()->position(), _attackDis) && !IsAgentUnseen())
    SetGuardState(EGuardState::Alert);
}

void ZK_Guard_Shout::WatchAgent(const Vec3& agentPosition) {
  float angle, distance;
  Vec3 dir;
  LookAt(agentPosition, angle, dir, distance);
  if (angle >= _attackAngle * 0.5f || distance >= _attackDis) return;
  if (RayMeetsAgent(Body()->position(), dir, _attackDis)) TurnToward(dir);
}

void ZK_Guard_Shout::FindChar() {
  if (_anim) _anim->Play("Police_FindChar");
  if (auto* scene = ZK_SceneManager::existing()) PlayBodyEffect(scene->_shoutEffect);
}

void ZK_Guard_Shout::RegisterEventTarget(ZK_GuardBase* guard) { guardList.emplace_back(guard); }

void ZK_Guard_Shout::OnCollEnter(const Collision& collision) {
  if (_guardState == EGuardState::Dead) return;
  if (CanDead && IsOnLayer(collision.gameObject, "Character")) SetGuardState(EGuardState::Dead);
  if (_guardState == EGuardState::Move || _guardState == EGuardState::Stand) isTouchChar = true;
}

void ZK_Guard_Shout::OnCollExit(const Collision&) {
  if (_guardState != EGuardState::Dead) StartRoutine(setTouchCharFalse());
}

Routine ZK_Guard_Shout::setTouchCharFalse() {
  co_await WaitSeconds{0.5f};
  isTouchChar = false;
}

void ZK_Guard_Shout::ShootDead(const Vec3& pos) {
  // Death comes first so that EnterDead has lifted the constraints before the knock. For a guard
  // already dead the setter returns early and only the knock applies.
  SetGuardState(EGuardState::Dead);
  KnockAway(pos, 10.f);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Guard_Shout, [](auto& t) {
  using S = tiptoe::ZK_Guard_Shout;
  tiptoe::ZK_GuardBase::DescribeFields(t);
  // `_moveSpeed` is declared in ZK_RouteGuard, so its plain member pointer has that class's type;
  // the cast turns it into a pointer to a member of S, like the others.
  t.Field("_moveSpeed", static_cast<float S::*>(&S::_moveSpeed));
  t.Field("_attackAngle", &S::_attackAngle);
  t.Field("_attackDis", &S::_attackDis);
  t.Field("_isStartDead", &S::_isStartDead);
})
