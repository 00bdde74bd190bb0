/*
 * Answers ray, bounds and volume questions about one placed box, sphere or capsule. Raycast picks
 * a helper by kind; each works on a unit direction and writes the distance and normal only when it
 * reports a hit. The capsule test combines a cylinder side with end spheres that reuse the sphere
 * helper. Nothing is cached, so results follow the current fields, and the bounds functions read
 * only the centre, axes and half extents, which must enclose the primitive.
 */
#include "engine/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

namespace tiptoe {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

bool RayBox(const ColliderGeometry& g, const Vec3& o, const Vec3& d, float& t, Vec3& normal) {
  const Vec3 local = BoxLocalOrigin(g, o);
  int entryAxis;
  float entrySign;
  if (BoxHoldsOrigin(g, local) || !BoxEntry(g, local, d, t, entryAxis, entrySign)) return false;
  normal = g.axis[entryAxis] * entrySign;
  return true;
}

// Entry into a sphere the origin lies outside of; the closest-approach form
// keeps its precision for far origins.
bool RaySphere(const Vec3& c, float r, const Vec3& o, const Vec3& d, float& t, Vec3& normal) {
  // Also turns away a NaN radius, and keeps the division by r below valid.
  if (!(r > 0)) return false;
  Vec3 rel = o - c;
  float b = glm::dot(rel, d);
  if (b > 0) return false;
  Vec3 q = rel - d * b;
  // Half the chord squared: q runs from the centre to the line's nearest point. With r 1, the
  // origin 5 away and a ray at the centre, b is -5, h2 is 1 and t is 4.
  float h2 = r * r - glm::dot(q, q);
  if (h2 < 0) return false;
  t = std::max(0.f, -b - std::sqrt(h2));
  normal = (o + d * t - c) * (1.f / r);
  return true;
}

bool RayCapsule(const ColliderGeometry& g, const Vec3& o, const Vec3& d, float& t, Vec3& normal) {
  const float r = g.radius, hs = g.halfSegment;
  if (!(r > 0)) return false;
  const Vec3& w = g.axis[g.capsuleAxis];
  Vec3 rel = o - g.center;
  float ol = glm::dot(rel, w);
  Vec3 nearest = rel - w * std::clamp(ol, -hs, hs);
  // RaySphere clamps a negative entry to 0, so an inside origin must be dropped before it is
  // called.
  if (glm::dot(nearest, nearest) < r * r) return false;  // starts inside

  bool hit = false;
  float best = kInf;
  Vec3 bestNormal{0};
  // Side of the cylinder between the two end spheres.
  float dl = glm::dot(d, w);
  Vec3 relp = rel - w * ol, dp = d - w * dl;
  float a = glm::dot(dp, dp);
  // A ray parallel to the axis can't enter through the side, and dividing by a would fail; only
  // the end spheres count.
  if (a > 1e-12f) {
    float b = glm::dot(relp, dp);
    float c = glm::dot(relp, relp) - r * r;
    float h = b * b - a * c;
    if (h >= 0) {
      // With r 1 and a ray from 3 away straight at the axis, a is 1, b -3, c 8, h 1, so tc is 2.
      float tc = (-b - std::sqrt(h)) / a;
      float y = ol + tc * dl;
      if (tc >= 0 && y >= -hs && y <= hs) {
        hit = true;
        best = tc;
        bestNormal = (relp + dp * tc) * (1.f / r);
      }
    }
  }
  // The end spheres (one sphere when the segment is empty).
  for (int end = 0; end < (hs > 0 ? 2 : 1); ++end) {
    Vec3 c = g.center + w * (end == 0 ? -hs : hs);
    float ts;
    Vec3 ns;
    if (RaySphere(c, r, o, d, ts, ns) && ts < best) {
      hit = true;
      best = ts;
      bestNormal = ns;
    }
  }
  if (!hit) return false;
  t = best;
  normal = bestNormal;
  return true;
}

}  // namespace

bool ColliderGeometry::Raycast(const Vec3& origin, const Vec3& direction, float& t, Vec3& normal) const {
  switch (kind) {
    case ShapeKind::Box: return RayBox(*this, origin, direction, t, normal);
    case ShapeKind::Sphere: {
      Vec3 rel = origin - center;
      if (glm::dot(rel, rel) < radius * radius) return false;  // starts inside
      return RaySphere(center, radius, origin, direction, t, normal);
    }
    case ShapeKind::Capsule: return RayCapsule(*this, origin, direction, t, normal);
  }
  return false;
}

float ColliderGeometry::BoundsDistance(const Vec3& p) const {
  Vec3 rel = p - center;
  float sum = 0;
  for (int k = 0; k < 3; ++k) {
    // Negative within the slab, which adds nothing, so a point inside the box gets 0.
    float out = std::fabs(glm::dot(rel, axis[k])) - halfExtents[k];
    if (out > 0) sum += out * out;
  }
  return std::sqrt(sum);
}

void ColliderGeometry::BoundsCorners(Vec3 out[8]) const {
  Vec3 ex = axis[0] * halfExtents.x, ey = axis[1] * halfExtents.y, ez = axis[2] * halfExtents.z;
  for (int i = 0; i < 8; ++i)
    out[i] = center + ((i & 1) ? ex : -ex) + ((i & 2) ? ey : -ey) + ((i & 4) ? ez : -ez);
}

void ColliderGeometry::Aabb(Vec3& min, Vec3& max) const {
  Vec3 e{0};
  // Projects the turned box on the world axes: half extents of 1 turned 45 degrees about z reach
  // about 1.414 in x and y.
  for (int k = 0; k < 3; ++k) e += glm::abs(axis[k]) * halfExtents[k];
  min = center - e;
  max = center + e;
}

float ColliderGeometry::Volume() const {
  constexpr float kPi = 3.14159265f;
  switch (kind) {
    case ShapeKind::Box: return 8.f * halfExtents.x * halfExtents.y * halfExtents.z;
    case ShapeKind::Sphere: return 4.f / 3.f * kPi * radius * radius * radius;
    case ShapeKind::Capsule:
      return kPi * radius * radius * 2.f * halfSegment + 4.f / 3.f * kPi * radius * radius * radius;
  }
  return 0;
}

bool ColliderGeometry::SameDimensions(const ColliderGeometry& o) const {
  // Exact float comparison, so the smallest size change counts as different.
  return kind == o.kind && halfExtents == o.halfExtents && radius == o.radius && capsuleAxis == o.capsuleAxis &&
         halfSegment == o.halfSegment;
}

}  // namespace tiptoe
