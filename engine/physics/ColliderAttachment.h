#pragma once
// Internal to engine/physics: the Bullet side of colliders and bodies, built
// and taken apart. A collider belongs to the nearest Rigidbody up its
// hierarchy (its solid parts make up the body's shape, its triggers follow the
// body) or to none (static scenery); each collider has a shape of its own,
// and scenery and triggers a Bullet object of their own. A body's compound,
// centre of mass, inertia and kind are rebuilt from its parts.
//
// When to build is BodySync's call; this only builds. A shape that is
// replaced or dropped is kept until FreeRetiredShapes(), because a body's
// compound may still point at it until that body is rebuilt.
#include <cstdint>
#include <vector>

#include "engine/math/MathUtil.h"

class btCollisionObject;
class btCollisionShape;
class btDiscreteDynamicsWorld;

namespace tiptoe {

class Component;
class LayerCollisionMatrix;
class Transform;
struct BodyState;
struct ColliderGeometry;
struct ColliderState;

class ColliderAttachment {
 public:
  /// Builds into `world` and filters by `matrix`; both must outlive this object.
  ColliderAttachment(btDiscreteDynamicsWorld& world, const LayerCollisionMatrix& matrix);

  /// The simulated body of the nearest Rigidbody at or above `component`'s object, or nullptr.
  static BodyState* FindBody(const Component* component);
  /// A hash of the transform and all its ancestors; it changes when anything up the chain is re-parented.
  static uint64_t ChainHash(const Transform* transform);
  /// The number of ancestors of `transform` (0 for a root).
  static int Depth(const Transform* transform);
  /// True when two part poses differ by less than 0.1 mm and 0.1 degree
  /// (positions in world units), the wobble of poses recomputed from world poses.
  static bool SamePartPose(const Vec3& positionA, const Quat& rotationA, const Vec3& positionB, const Quat& rotationB);

  /// Makes `collider` a part (or trigger) of `body`, or static scenery when `body` is nullptr.
  void Attach(ColliderState* collider, BodyState* body);
  /// Takes `collider` out of its body's lists; the body's shape is rebuilt when it was a part.
  void Detach(ColliderState* collider);
  /// Forgets the body of `collider` after that body went; it is built anew at the next sync.
  void Orphan(ColliderState* collider);
  /// Brings every collider to the body it belongs to now, after bodies came, went
  /// or were re-parented; `bodies` is re-sorted parents first and re-indexed.
  void Resolve(std::vector<BodyState*>& bodies, const std::vector<ColliderState*>& colliders);

  /// Gives `collider` a new shape for `geometry`, retiring the old one.
  void ReplaceShape(ColliderState* collider, const ColliderGeometry& geometry);
  /// Retires the shape of `collider` and leaves it with none.
  void RetireShape(ColliderState* collider);
  /// Deletes the shapes retired so far; no Bullet object may refer to them any more.
  void FreeRetiredShapes();

  /// Builds (or rebuilds, dropping its pairs) the own Bullet object of scenery or a trigger.
  void BuildOwnObject(ColliderState* collider);
  /// Removes and deletes the own Bullet object of `collider`, if it has one.
  void DestroyOwnObject(ColliderState* collider);
  /// Rebuilds the Bullet body of `body` from its parts: shape, centre of mass, mass, inertia and kind.
  void RebuildBody(BodyState* body);
  /// Removes and deletes the Bullet body and compound of `body`.
  void DestroyBody(BodyState* body);

 private:
  void Refilter(btCollisionObject* o);

  btDiscreteDynamicsWorld& _world;
  const LayerCollisionMatrix& _matrix;
  std::vector<btCollisionShape*> _retiredShapes;
};

}  // namespace tiptoe
