#pragma once
// What the patrol and shout guards share: a route of road points walked from
// a start point, the arrival rule by point kind, the timed wait, and the pause
// while something bumps them.
#include <vector>

#include "game/guards/MC_RoadPointBase.h"
#include "game/guards/ZK_GuardBase.h"

namespace tiptoe {

class ZK_RouteGuard : public ZK_GuardBase {
 public:
  float _moveSpeed = 1;
  Ref<Transform> _startPoint;
  std::vector<Ref<MC_RoadPointBase>> _roadPointList;
  int _rPointIndex = 0;
  bool isTouchChar = false;
  float dtTime = 0;

  MC_RoadPointBase* CurrentPoint() const;

 protected:
  /// Finds "StartPoint" and the route under "RoadPoint" (hierarchy order).
  void FindRoute();
  float ArrivalDistance() const { return _moveSpeed * dtTime * 2; }
  bool Arrived() const;
  /// One frame's walk toward the current point, turning toward the step.
  void StepTowardCurrentPoint();
  void Advance();
  /// The arrival rule, run when the state becomes ReachTarget.
  void ReachTarget();
  Routine WaitTimeToNextRoadPoint(float waitTime);
  /// Stops the routines, frees the body and leaves it to the level pull.
  void EnterDead();
  /// The sight ray: whether the first thing from `origin` along the unit
  /// `direction` within `length` is on the layer "Character".
  static bool RayMeetsAgent(const Vec3& origin, const Vec3& direction, float length);
  /// The sight ray from the guard's eye (its body raised by its up) aimed at
  /// the agent. The agent's pivot sits at its middle, the body's at its feet:
  /// a ray along the body-to-agent direction would climb from eye height to
  /// the top of the agent and clear every wall lower than the agent, which
  /// the drawn cone shows as blocking. Aimed from the eye it runs level.
  bool EyeSeesAgent(const Vec3& agentPosition, float length) const;
  /// Angle (degrees) between the body's forward and the direction to `target`,
  /// that unit direction and the distance.
  void LookAt(const Vec3& target, float& angle, Vec3& direction, float& distance) const;
};

}  // namespace tiptoe
