/*
 * Runs the patrol guard: it walks its route, watches for the agents, reacts to bumps and events,
 * and dies. Init finds the route, the body's parts and the cone and starts the guard in Move;
 * after that DoUpdate acts by state, while SetGuardState handles arrival and death the moment the
 * state changes. Contacts come in through the forwarder set up in Init and raise isTouchChar or
 * isTouchPush, which halt the walk until a routine clears both, half a second after a contact
 * ends. A sighting is reported to the game as the agent's death.
 */
#include "game/guards/ZK_Guard_Patrol.h"

#include "engine/physics/Collision.h"
#include "game/core/ZK_Game.h"
#include "game/effects/ZK_Effect.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/guards/MC_OnColl_Guard.h"
#include "game/guards/MC_RoadPoint_WatiEvent.h"
#include "game/guards/ZK_ConeOfSight.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void ZK_Guard_Patrol::SetGuardState(EGuardState value) {
  if (_guardState == value) return;
  // Stored before the reaction, because ReachTarget decides the next state from within and that
  // later value must stand.
  _guardState = value;
  if (value == EGuardState::ReachTarget) {
    ReachTarget();
  } else if (value == EGuardState::Dead) {
    EnterDead();
    ShowCone(false);
    if (_vertigoEffect) _vertigoEffect->SetActive(false);
  }
}

void ZK_Guard_Patrol::Init() {
  ZK_GuardBase::Init();
  const Vec3 p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, 0, p.z});
  FindRoute();
  if (Transform* route = transform()->Find("RoadPoint")) {
    // Root, route and, further down, each point get local height 0, so heights set in the level do
    // not lift the path.
    const Vec3 r = route->localPosition();
    route->SetLocalPosition({r.x, 0, r.z});
  }
  _rig = Ref<Rigidbody>(gameObject()->GetComponentInChildren<Rigidbody>(true));
  _rPointIndex = 0;
  if (auto* forwarder = gameObject()->GetComponentInChildren<MC_OnColl_Guard>(true)) forwarder->Init(this);
  _cone = Ref<ZK_ConeOfSight>(gameObject()->GetComponentInChildren<ZK_ConeOfSight>(true));
  if (_cone) _cone->Init(this);
  if (_startPoint) {
    Body()->SetPosition(_startPoint->position());
    Body()->SetForward(_startPoint->forward());
  }
  SetGuardState(EGuardState::Move);
  for (const auto& point : _roadPointList)
    if (point) point->Init(this);
}

void ZK_Guard_Patrol::DoUpdate(float dt) {
  dtTime = dt;
  switch (_guardState) {
    case EGuardState::Move:
      HoldGround();
      SightCheck();
      // A sighting may change the state, and then the rest of this step must not run.
      if (_guardState != EGuardState::Move) return;
      if (_roadPointList.empty() || isTouchChar || isTouchPush) return;
      if (Arrived()) {
        SetGuardState(EGuardState::ReachTarget);
        // Only Dead ends the frame here; after any other outcome the step below still runs, toward
        // whatever point is then current.
        if (_guardState == EGuardState::Dead) return;
      }
      StepTowardCurrentPoint();
      LevelPull();
      break;
    case EGuardState::Stand:
      HoldGround();
      if (MC_RoadPointBase* point = CurrentPoint()) {
        TurnToward(point->transform()->forward());
        // The point is read live, so one that moves out of reach sets the guard walking again.
        if (glm::distance(point->transform()->position(), Body()->position()) > ArrivalDistance())
          SetGuardState(EGuardState::Move);
      }
      SightCheck();
      break;
    case EGuardState::Dead:
      LevelPull();
      break;
    default:
      break;
  }
}

bool ZK_Guard_Patrol::Sees(const Vec3& agentPosition) {
  if (!_cone) return false;
  float angle, distance;
  Vec3 dir;
  LookAt(agentPosition, angle, dir, distance);
  // Half the angle lies on each side: with a cone of 60 degrees and range 6, the agent must be
  // less than 30 degrees off and nearer than 7.5. EyeSeesAgent, given the plain range of 6, then
  // decides.
  if (angle >= _cone->_sightAngle * 0.5f || distance >= _cone->_maxDistance + 1.5f) return false;
  return EyeSeesAgent(agentPosition, _cone->_maxDistance);
}

void ZK_Guard_Patrol::SightCheck() {
  // While it touches the pushed object the guard sees nothing, which matches its hidden cone.
  if (isTouchPush) return;
  auto catchAgent = [this] {
    FindChar();
    // Every kind that sees through a cone shows the catch alike, whatever its
    // own reaction: the fan turns red and the "!" pops over its head.
    if (_cone) _cone->Alarm();
    if (auto* scene = ZK_SceneManager::existing()) ReplaceEffect(scene->_symbolEffect);
    if (auto* game = ZK_Game::existing()) game->CharacterDead(EDeathCause::Spotted);
  };
  if (auto* agent = ZK_Character::existing(); agent && agent->gameObject()->activeInHierarchy() &&
                                              Sees(agent->transform()->position())) {
    // Being unseen covers both agents, so the check can end without looking at the second one.
    if (IsAgentUnseen()) return;
    catchAgent();
    return;
  }
  if (auto* second = ZK_Character2::existing(); second && second->gameObject()->activeInHierarchy() &&
                                                Sees(second->transform()->position())) {
    if (IsAgentUnseen()) return;
    catchAgent();
  }
}

void ZK_Guard_Patrol::ReplaceEffect(const PrefabRef& effect) {
  // The old effect is removed before _currPlayEffect is overwritten, as the reference to it would
  // otherwise be lost.
  if (auto* effects = Zk_EffectManager::existing(); effects && _currPlayEffect) effects->RemoveEffect(_currPlayEffect.Get());
  _currPlayEffect = Ref<ZK_Effect>(PlayBodyEffect(effect));
}

void ZK_Guard_Patrol::FindChar() {
  if (_anim) _anim->Play("Police_FindChar");
  if (auto* scene = ZK_SceneManager::existing()) ReplaceEffect(scene->_symbolEffect);
}

void ZK_Guard_Patrol::TriggerEventToMove(Transform* source) {
  if (_guardState == EGuardState::Dead) return;
  // The cast gives null for other kinds of point and when there is no current point, so the event
  // then changes nothing.
  auto* point = dynamic_cast<MC_RoadPoint_WatiEvent*>(CurrentPoint());
  if (!point || point->_pointType != RoadPointType::waitEvent || !point->Lists(source)) return;
  // A matching event while still walking toward the point skips it.
  Advance();
  // This wakes a guard that stood waiting; for one already in Move only the target has changed.
  SetGuardState(EGuardState::Move);
  if (auto* scene = ZK_SceneManager::existing()) ReplaceEffect(scene->_doubtEffect);
}

void ZK_Guard_Patrol::OnCollEnter(const Collision& collision) {
  if (_guardState == EGuardState::Dead) return;
  const bool agent = IsOnLayer(collision.gameObject, "Character");
  // Tested before the state check below, so with CanDead a bump from the agent kills in any living
  // state.
  if (CanDead && agent) {
    SetGuardState(EGuardState::Dead);
    return;
  }
  if (_guardState != EGuardState::Move && _guardState != EGuardState::Stand) return;
  // The pushed object blinds the guard as well as halting it; an agent only halts it, and the
  // sight check goes on.
  if (IsPushObject(collision.gameObject)) {
    ShowCone(false);
    isTouchPush = true;
  } else if (agent) {
    isTouchChar = true;
  } else {
    return;
  }
  if (_vertigoEffect) _vertigoEffect->SetActive(true);
}

void ZK_Guard_Patrol::OnCollExit(const Collision&) {
  if (_guardState != EGuardState::Dead) StartRoutine(setTouchCharFalse());
}

Routine ZK_Guard_Patrol::setTouchCharFalse() {
  // The guard stays halted for this half second; afterwards both flags are cleared, whichever
  // object it had touched.
  co_await WaitSeconds{0.5f};
  isTouchChar = false;
  isTouchPush = false;
  if (_vertigoEffect) _vertigoEffect->SetActive(false);
  ShowCone(true);
}

void ZK_Guard_Patrol::ShowCone(bool show) {
  if (_cone) _cone->gameObject()->SetActive(show);
}

// Unlike the base version, which ignores the position, this also knocks the body away from it.
void ZK_Guard_Patrol::ShootDead(const Vec3& pos) {
  SetGuardState(EGuardState::Dead);
  KnockAway(pos, 10.f);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Guard_Patrol, [](auto& t) {
  tiptoe::ZK_GuardBase::DescribeFields(t);
  // The cast makes this a member pointer of the patrol class even if the field is inherited.
  t.Field("_moveSpeed", static_cast<float tiptoe::ZK_Guard_Patrol::*>(&tiptoe::ZK_Guard_Patrol::_moveSpeed));
  t.Field("_vertigoEffect", &tiptoe::ZK_Guard_Patrol::_vertigoEffect);
})
