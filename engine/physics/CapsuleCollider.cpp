/*
 * Turns a capsule's local radius, full height and axis into scaled dimensions, and asks for a
 * rebuild through ShapeChanged() only when a setter alters a value.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace tiptoe {

void CapsuleCollider::SetRadius(float radius) {
  // With 0 as the first argument, std::max maps NaN to 0 as well as negative values.
  radius = std::max(0.f, radius);
  if (radius == _radius) return;
  _radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height = std::max(0.f, height);
  if (height == _height) return;
  _height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2 || axis == _direction) return;
  _direction = axis;
  ShapeChanged();
}

void CapsuleCollider::DescribeShape(const Vec3& scale, ColliderGeometry& g) const {
  const int a = _direction, b = (a + 1) % 3, c = (a + 2) % 3;
  g.kind = ShapeKind::Capsule;
  g.capsuleAxis = a;
  g.radius = _radius * std::max(scale[b], scale[c]);
  // Height includes both caps, so a radius comes off each half: height 2 and radius 0.5 at scale 1
  // give 1 - 0.5 = 0.5. If a cross axis is scaled by 3, 1 - 1.5 clamps to 0 and a sphere remains.
  g.halfSegment = std::max(0.f, _height * scale[a] * 0.5f - g.radius);
  g.halfExtents = Vec3(g.radius);
  g.halfExtents[a] = g.halfSegment + g.radius;
}

namespace {
const char* CheckLength(const float& v) { return v < 0 ? "a radius or height cannot be negative" : nullptr; }
const char* CheckAxis(const int& v) { return v < 0 || v > 2 ? "direction is 0 (x), 1 (y) or 2 (z)" : nullptr; }
}  // namespace

TIPTOE_REGISTER_COMPONENT(CapsuleCollider, [](auto& t) {
  Collider::DescribeFields(t);
  PropertyField(t, "radius", &CapsuleCollider::SetRadius, &CheckLength);
  PropertyField(t, "height", &CapsuleCollider::SetHeight, &CheckLength);
  PropertyField(t, "direction", &CapsuleCollider::SetDirection, &CheckAxis);
})

}  // namespace tiptoe
