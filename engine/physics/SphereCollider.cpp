/*
 * Stores a radius, reports changes through ShapeChanged() and describes the scaled sphere on
 * request.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace tiptoe {

void SphereCollider::SetRadius(float radius) {
  radius = std::max(0.f, radius);
  if (radius == _radius) return;
  _radius = radius;
  ShapeChanged();
}

void SphereCollider::DescribeShape(const Vec3& scale, ColliderGeometry& g) const {
  g.kind = ShapeKind::Sphere;
  // The default radius 0.5 under scale (1, 3, 2) gives 1.5, and halfExtents becomes (1.5, 1.5,
  // 1.5).
  g.radius = _radius * std::max({scale.x, scale.y, scale.z});
  g.halfExtents = Vec3(g.radius);
}

namespace {
const char* CheckRadius(const float& r) { return r < 0 ? "a radius cannot be negative" : nullptr; }
}  // namespace

TIPTOE_REGISTER_COMPONENT(SphereCollider, [](auto& t) {
  Collider::DescribeFields(t);
  PropertyField(t, "radius", &SphereCollider::SetRadius, &CheckRadius);
})

}  // namespace tiptoe
