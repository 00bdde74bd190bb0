#pragma once
// A collider's primitive placed in the world (pose and scale applied), with the
// exact ray test every query shares. Single ray casts and the batched sight
// query both end in ColliderGeometry::Raycast and pick the winner with
// RayHitWins, so they agree bit for bit.
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/math/MathUtil.h"
#include "engine/physics/RaycastHit.h"

namespace tiptoe {

class Collider;

enum class ShapeKind : unsigned char { Box, Sphere, Capsule };

struct ColliderGeometry {
  ShapeKind kind = ShapeKind::Box;
  /// World centre of the primitive.
  Vec3 center{0};
  /// World rotation of the primitive and its unit axes (columns of the rotation).
  Quat rotation{1, 0, 0, 0};
  Vec3 axis[3] = {Vectors::kRight, Vectors::kUp, Vectors::kForward};
  /// Box: its half size. Sphere and capsule: the half size of their bounding box
  /// along `axis` (queries cull with it).
  Vec3 halfExtents{0.5f};
  /// Sphere and capsule radius, world units.
  float radius = 0;
  /// Capsule: the axis (0 x, 1 y, 2 z) its segment runs along and half the
  /// distance between the centres of its end spheres (0 makes it a sphere).
  int capsuleAxis = 1;
  float halfSegment = 0;

  /// The first point where the ray from `origin` along the unit `direction`
  /// meets the surface: `t` is its distance, `normal` the outward surface normal.
  /// A ray that starts inside the primitive does not hit it (as sight expects:
  /// a guard's own body never blocks its view).
  bool Raycast(const Vec3& origin, const Vec3& direction, float& t, Vec3& normal) const;
  /// Distance from `p` to the bounding box: never more than the distance to the primitive.
  float BoundsDistance(const Vec3& p) const;
  /// The eight corners of the bounding box.
  void BoundsCorners(Vec3 out[8]) const;
  /// World axis-aligned box around the primitive.
  void Aabb(Vec3& min, Vec3& max) const;
  /// Volume of the primitive (centre-of-mass weights).
  float Volume() const;
  /// Same primitive and same dimensions (ignoring the pose).
  bool SameDimensions(const ColliderGeometry& other) const;
};

/// A box's ray test in three steps, so a query that casts many rays from one
/// origin works out the origin's part once: the origin in the box's frame,
/// whether it lies inside (no ray from there hits), and where a unit
/// `direction` enters (distance `t`, through the face on `axis` `entryAxis`
/// whose outward normal points along `entrySign`). ColliderGeometry::Raycast
/// takes the same steps, so both give the same bits.
inline Vec3 BoxLocalOrigin(const ColliderGeometry& g, const Vec3& origin) {
  const Vec3 rel = origin - g.center;
  return Vec3(glm::dot(rel, g.axis[0]), glm::dot(rel, g.axis[1]), glm::dot(rel, g.axis[2]));
}

inline bool BoxHoldsOrigin(const ColliderGeometry& g, const Vec3& local) {
  // Written as "not outside on any axis" so that a NaN origin counts as inside and hits nothing.
  return !(std::fabs(local.x) >= g.halfExtents.x || std::fabs(local.y) >= g.halfExtents.y ||
           std::fabs(local.z) >= g.halfExtents.z);
}

inline bool BoxEntry(const ColliderGeometry& g, const Vec3& local, const Vec3& direction, float& t, int& entryAxis,
                     float& entrySign) {
  float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
  entryAxis = -1;
  entrySign = 0;
  for (int k = 0; k < 3; ++k) {
    const float ol = local[k];
    const float dl = glm::dot(direction, g.axis[k]);
    const float h = g.halfExtents[k];
    if (std::fabs(dl) < 1e-12f) {
      if (std::fabs(ol) > h) return false;
      continue;
    }
    const float inv = 1.f / dl;
    float t1 = (-h - ol) * inv, t2 = (h - ol) * inv;
    // Moving along +axis the ray enters through the -axis face.
    float sign = -1.f;
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.f;
    }
    if (t1 > tmin) {
      tmin = t1;
      entryAxis = k;
      entrySign = sign;
    }
    if (t2 < tmax) tmax = t2;
  }
  if (entryAxis < 0 || tmin > tmax || tmin < 0) return false;
  t = tmin;
  return true;
}

/// `direction` made unit length the one way every query does it; false for a
/// zero or non-finite direction (such a ray hits nothing, and `unit` is then
/// meaningless). Branch-free, so a caller's loop has no branch of its own.
inline bool RayDirection(const Vec3& direction, Vec3& unit) {
  const float len2 = glm::dot(direction, direction);
  unit = direction * (1.f / std::sqrt(len2));
  return len2 > 1e-24f && len2 < std::numeric_limits<float>::infinity();
}

/// Closest hit wins; an exact tie goes to the lower collider id, so the
/// outcome does not depend on the order in which candidates are visited.
inline bool RayHitWins(float t, uint32_t id, float bestT, uint32_t bestId) {
  return t < bestT || (t == bestT && id < bestId);
}

/// The running winner among one ray's candidates, within `maxDistance`.
struct RayWinner {
  float t;
  uint32_t id = UINT32_MAX;
  Collider* collider = nullptr;
  Vec3 normal{0};

  /// No winner yet; only hits nearer than `maxDistance` (world units) count.
  explicit RayWinner(float maxDistance) : t(maxDistance) {}
  /// Casts against `g` and keeps it when it beats the winner so far.
  void Consider(const ColliderGeometry& g, const Vec3& origin, const Vec3& direction, uint32_t candidateId,
                Collider* candidate) {
    float ct;
    Vec3 cn;
    if (g.Raycast(origin, direction, ct, cn) && RayHitWins(ct, candidateId, t, id)) {
      t = ct;
      id = candidateId;
      collider = candidate;
      normal = cn;
    }
  }
  /// Writes the winner into `hit`; false (and `hit` cleared) when nothing was hit.
  bool Fill(const Vec3& origin, const Vec3& direction, RaycastHit& hit) const {
    if (!collider) {
      hit = RaycastHit{};
      return false;
    }
    hit.collider = collider;
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = normal;
    return true;
  }
};

}  // namespace tiptoe
