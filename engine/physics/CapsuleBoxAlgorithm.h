#pragma once
// Internal to engine/physics: Bullet's narrow phase for a capsule against a box
// (agents and guards against floors and walls, the most common contact of the
// game). Bullet's generic convex test (GJK) costs about as much as the rest of
// a step together; while the capsule's inner segment stays outside the box,
// which is always so for a capsule standing on a floor or leaning on a wall,
// the closest points of a segment and a box give the contact exactly and far
// cheaper; a capsule lying along a face gets both ends of the stretch that
// touches, so a rolling capsule is held without a lever. A segment that
// reaches into the box goes to Bullet's generic test.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btVector3.h>

class btPersistentManifold;

namespace tiptoe {

class CapsuleBoxAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  /// One capsule-box pair; `swapped` when body0 is the box.
  CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                      const btCollisionObjectWrapper* body1, bool swapped);
  /// Gives the manifold and any fallback algorithm back to the dispatcher.
  ~CapsuleBoxAlgorithm() override;

  /// Finds the contacts of this step and adds them to the manifold.
  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  /// No continuous collision: always 1 (the whole step).
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  /// The pair's manifold, and the fallback's when it ran.
  void getAllContactManifolds(btManifoldArray& manifolds) override;

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    /// Makes the algorithm for one pair, in the dispatcher's memory.
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };

 private:
  btPersistentManifold* _manifold = nullptr;
  btCollisionAlgorithm* _fallback = nullptr;  // Bullet's generic test, made on first need
  btCollisionAlgorithmConstructionInfo _info;
  bool _swapped;
};

/// Closest points of the segment a..b and the box of half extents `e` centred
/// on the origin (box space): `t` along the segment, `boxPoint` on or in the
/// box; returns the squared distance (0 when the segment touches the box).
float SegmentBoxClosest(const btVector3& a, const btVector3& b, const btVector3& e, float& t, btVector3& boxPoint);

}  // namespace tiptoe
