#pragma once
// The rigid-body simulation of a World, on Bullet. Adding it is all it takes:
//   world.AddSystem<PhysicsWorld>();
// From then on every active Rigidbody and Collider (also those that existed
// before) takes part; game code reaches it through Physics (Physics.h) or
// PhysicsWorld::Current().
//
// Each fixed step: transforms moved or re-parented by code and colliders
// resized since the last step are brought into the simulation (BodySync, which
// rebuilds Bullet's side through ColliderAttachment), Bullet takes one step,
// dynamic bodies write their pose back to their transforms, and the trigger
// and collision events of the step are delivered (see ContactTracker):
//  - events need a rigid body on at least one side (kinematic counts); two
//    static colliders never report; a trigger reports every collider that
//    enters it, trigger or not;
//  - a collider that leaves (disabled, deactivated, destroyed) ends its
//    contacts at once: the colliders it touched get their exit events during
//    the call that removed it, and queries no longer see it.
// Layer pairs listed in "Settings/Layers" under "ignoreCollisions" neither touch
// nor report; a collider uses its own object's layer.
//
// Queries see the world as it stands when they are made: they first bring
// moved transforms and resized colliders up to date.
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "engine/core/Layers.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;

namespace tiptoe {

class Collider;
class Rigidbody;

class PhysicsWorld final : public WorldSystem {
 public:
  /// Loads the collision matrix and takes in the bodies and colliders that
  /// are already active. One physics world exists at a time.
  PhysicsWorld();
  /// Takes every body and collider out; they join the next physics world made.
  ~PhysicsWorld() override;

  /// The physics world that exists now, or nullptr.
  static PhysicsWorld* Current();

  /// Syncs moved transforms, steps Bullet by `step` seconds, writes poses back, delivers events.
  void FixedStep(World& world, float step) override;
  /// Re-filters the pairs of `go`'s colliders before the next query or step.
  void LayerChanged(GameObject& go) override;

  // ---- settings ----
  /// Gravity in units/s².
  Vec3 gravity() const;
  /// (0, -9.81, 0) by default.
  void SetGravity(const Vec3& gravity);
  /// Which layer pairs touch and report.
  const LayerCollisionMatrix& collisionMatrix() const;
  /// Replaces the matrix; touching pairs are re-filtered before the next step.
  void SetCollisionMatrix(const LayerCollisionMatrix& matrix);
  /// Layers `a` and `b` pass through each other (or collide again).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);

  // ---- queries (triggers are never hit) ----
  /// The closest collider on a layer of `layerMask` along the ray within
  /// `maxDistance`; `hit` is cleared on a miss. A ray starting inside a
  /// collider does not hit that collider.
  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
               float maxDistance = std::numeric_limits<float>::infinity(),
               unsigned layerMask = Layers::kDefaultRaycastMask);
  /// One Raycast per direction from one origin, hits[i] for directions[i]
  /// (hits must be at least as long); the results are exactly those of
  /// Raycast, found several times faster when the directions share a plane
  /// (a sight cone). Returns how many rays hit.
  int RaycastFan(const Vec3& origin, std::span<const Vec3> directions, std::span<RaycastHit> hits,
                 float maxDistance, unsigned layerMask = Layers::kDefaultRaycastMask);
  /// Brings the simulation up to date with transforms and colliders now;
  /// steps and queries do this on their own.
  void SyncTransforms();

  // ---- diagnostics ----
  /// Active colliders taking part.
  int colliderCount() const;
  /// Active rigid bodies taking part.
  int bodyCount() const;
  /// Collider pairs touching (or overlapping) after the last step.
  size_t contactPairCount() const;
  /// Bullet's world, for benchmarks that compare with Bullet's own queries.
  /// Valid after SyncTransforms(); owned by this object.
  btDiscreteDynamicsWorld* bulletWorld() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);
  /// A collider or body setting changed: the next query or step looks again.
  void SettingsChanged();

  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace tiptoe
