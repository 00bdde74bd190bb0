/*
 * Supplies box dimensions to the collider code: a changed size calls ShapeChanged, and
 * DescribeShape writes the scaled half extents.
 */
#include "engine/physics/BoxCollider.h"

namespace tiptoe {

void BoxCollider::SetSize(const Vec3& size) {
  Vec3 s = glm::abs(size);
  // Compared after abs, so flipping a sign changes nothing.
  if (s == _size) return;
  _size = s;
  ShapeChanged();
}

void BoxCollider::DescribeShape(const Vec3& scale, ColliderGeometry& g) const {
  g.kind = ShapeKind::Box;
  g.halfExtents = _size * scale * 0.5f;
}

TIPTOE_REGISTER_COMPONENT(BoxCollider, [](auto& t) {
  Collider::DescribeFields(t);
  PropertyField(t, "size", &BoxCollider::SetSize);
})

}  // namespace tiptoe
