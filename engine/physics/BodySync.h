#pragma once
// Internal to engine/physics: transforms and Bullet bodies kept in step, both
// ways. Before a step or a query, colliders and bodies that code moved,
// resized or re-layered are brought into Bullet (rebuilt through
// ColliderAttachment when their shape, kind or pair filter changed); around
// the step, kinematic bodies are driven to where code put them and dynamic
// bodies write their pose back to their transforms, parents first.
//
// A transform is compared by its world version: a body's write-back agrees on
// the new version at once, so it is never taken for a move by code.
#include <vector>

#include "engine/math/MathUtil.h"

class btDiscreteDynamicsWorld;
class btTransform;
class btVector3;

namespace tiptoe {

class ColliderAttachment;
struct BodyState;
struct ColliderGeometry;
struct ColliderState;

class BodySync {
 public:
  /// A body resting this long (seconds) falls asleep; Bullet's own two seconds
  /// keep settled crates busy far longer than a player could tell.
  static constexpr float kSleepDelay = 0.5f;

  /// Syncs into `world`, rebuilding through `attachment`; both must outlive this object.
  BodySync(btDiscreteDynamicsWorld& world, ColliderAttachment& attachment);

  /// The gravity bodies fall with (world units/s²), (0, -9.81, 0) at first.
  const Vec3& gravity() const { return _gravity; }
  /// Sets the gravity of Bullet's world too; bodies take it when their settings are applied next.
  void SetGravity(const Vec3& gravity);
  /// The step length (seconds) that drag is turned into Bullet's damping for.
  float dampingStep() const { return _dampingStep; }
  /// Takes a new step length (seconds) for the damping applied from now on.
  void SetDampingStep(float step) { _dampingStep = step; }

  /// Brings one collider's world primitive, shape, layer and material into Bullet.
  void SyncCollider(ColliderState* collider);
  /// Brings one body's pose (a kinematic body's target) and settings into Bullet,
  /// building it first when it is new or its shape changed.
  void SyncBody(BodyState* body);
  /// Updates the broadphase boxes of bodies moved by the last step, so queries cull with them.
  void RefreshAabbs(const std::vector<BodyState*>& bodies);
  /// Before Bullet steps by `step` seconds: sleeping bodies' boxes caught up,
  /// kinematic bodies given the velocity to their targets, spin clamped, the
  /// state each body starts the step in kept.
  void BeginStep(const std::vector<BodyState*>& bodies, float step);
  /// After the step: kinematic bodies placed at their targets, moved dynamic
  /// bodies' poses written back to their transforms.
  void EndStep(const std::vector<BodyState*>& bodies);

  /// Wakes every dynamic body whose broadphase box meets the box from `min` to `max` (world units).
  void WakeRegion(const btVector3& min, const btVector3& max);
  /// Wakes every dynamic body near the world primitive `geometry`.
  void WakeAround(const ColliderGeometry& geometry);

 private:
  void ApplyProps(BodyState* b);
  void TakePending(BodyState* b);
  void CoverMove(BodyState* b);
  void Place(BodyState* b, const btTransform& pose);
  void DriveKinematic(BodyState* b, float step);
  void ClampSpin(BodyState* b);
  static bool MovedInStep(const BodyState* b);
  void WriteBack(const std::vector<BodyState*>& bodies);
  void Retake(ColliderState* c);

  btDiscreteDynamicsWorld& _world;
  ColliderAttachment& _attachment;
  Vec3 _gravity{0, -9.81f, 0};
  float _dampingStep = 0.02f;
};

}  // namespace tiptoe
