/*
 * Supplies the route logic that derived guards call from their own updates and state setters.
 * Arrived reports when the current point is near, the derived setter then runs ReachTarget, and
 * that picks the next state by calling the virtual setter again. The index moves on only through
 * Advance, so a standing guard keeps its point as the place to return to. The sight helpers only
 * measure and leave the decision to the caller.
 */
#include "game/guards/ZK_RouteGuard.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/guards/MC_RoadPoint_WaitTime.h"
#include "game/props/PropRules.h"

namespace tiptoe {

MC_RoadPointBase* ZK_RouteGuard::CurrentPoint() const {
  if (_roadPointList.empty()) return nullptr;
  return _roadPointList[static_cast<size_t>(_rPointIndex) % _roadPointList.size()].Get();
}

void ZK_RouteGuard::FindRoute() {
  if (Transform* start = transform()->Find("StartPoint")) _startPoint = Ref<Transform>(start);
  // Cleared first so that finding the route again does not list its points twice.
  _roadPointList.clear();
  if (Transform* route = transform()->Find("RoadPoint"))
    for (MC_RoadPointBase* p : route->gameObject()->GetComponentsInChildren<MC_RoadPointBase>(true))
      _roadPointList.emplace_back(p);
}

bool ZK_RouteGuard::Arrived() const {
  MC_RoadPointBase* point = CurrentPoint();
  return point && glm::distance(point->transform()->position(), Body()->position()) < ArrivalDistance();
}

void ZK_RouteGuard::StepTowardCurrentPoint() {
  MC_RoadPointBase* point = CurrentPoint();
  if (!point) return;
  Transform* body = Body();
  const Vec3 to = point->transform()->position() - body->position();
  // Normalizing a zero vector would give NaN and lose the body's position.
  if (glm::length(to) <= 0) return;
  const Vec3 step = glm::normalize(to);
  body->SetPosition(body->position() + step * _moveSpeed * dtTime);
  TurnToward(step);
}

void ZK_RouteGuard::Advance() {
  if (_roadPointList.empty()) return;
  // Wraps the route into a loop: with three points, index 2 is followed by 0.
  _rPointIndex = (_rPointIndex + 1) % static_cast<int>(_roadPointList.size());
}

void ZK_RouteGuard::ReachTarget() {
  MC_RoadPointBase* point = CurrentPoint();
  if (!point) return;
  switch (point->_pointType) {
    case RoadPointType::normal:
      // The index moves before the state does; otherwise the guard would arrive at the same point
      // again on its next update.
      Advance();
      SetGuardState(EGuardState::Move);
      break;
    case RoadPointType::stand:
      SetGuardState(EGuardState::Stand);
      break;
    case RoadPointType::waitTime: {
      SetGuardState(EGuardState::Stand);
      auto* wait = dynamic_cast<MC_RoadPoint_WaitTime*>(point);
      StartRoutine(WaitTimeToNextRoadPoint(wait ? wait->_waitTime : 3.f));
      break;
    }
    case RoadPointType::waitEvent:
      // No routine is started here, so the guard stays until something outside this method moves
      // it on.
      SetGuardState(EGuardState::Stand);
      break;
  }
}

// Counts with the last frame time the guard received, so it keeps counting
// (with that time) even in frames the guard gets no update.
Routine ZK_RouteGuard::WaitTimeToNextRoadPoint(float waitTime) {
  float timer = 0;
  while (timer < waitTime) {
    timer += dtTime;
    co_await WaitNextFrame{};
  }
  Advance();
  SetGuardState(EGuardState::Move);
}

void ZK_RouteGuard::EnterDead() {
  // A timed wait still running would otherwise set Move on the dead guard when it ended.
  StopAllRoutines();
  if (_rig) {
    _rig->SetConstraints(RigidbodyConstraints::None);
    _rig->SetUseGravity(false);
  }
  SettleWhenDead();
}

bool ZK_RouteGuard::RayMeetsAgent(const Vec3& origin, const Vec3& direction, float length) {
  RaycastHit hit;
  return Physics::Raycast(origin, direction, hit, length) && IsOnLayer(hit.gameObject(), "Character");
}

bool ZK_RouteGuard::EyeSeesAgent(const Vec3& agentPosition, float length) const {
  Transform* body = Body();
  const Vec3 eye = body->position() + body->up();
  const Vec3 to = agentPosition - eye;
  const float distance = glm::length(to);
  return RayMeetsAgent(eye, distance > 0 ? to / distance : body->forward(), length);
}

void ZK_RouteGuard::LookAt(const Vec3& target, float& angle, Vec3& direction, float& distance) const {
  Transform* body = Body();
  const Vec3 to = target - body->position();
  distance = glm::length(to);
  direction = distance > 0 ? to / distance : body->forward();
  // Rounding can push the dot product just past 1, where acos gives NaN, and a NaN angle would
  // slip through a caller's `angle >= limit` rejection. A dot product of 0.5 gives 60 degrees.
  angle = std::acos(glm::clamp(glm::dot(body->forward(), direction), -1.f, 1.f)) * 57.29578f;
}

}  // namespace tiptoe
