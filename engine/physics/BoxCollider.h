#pragma once
// A box; `size` is its full extent along the object's local axes, scaled by
// the object's world scale.
#include "engine/physics/Collider.h"

namespace tiptoe {

class BoxCollider : public Collider {
  TIPTOE_COMPONENT(BoxCollider)

 public:
  /// Full size in local units (scaled with the object), 1 x 1 x 1 by default.
  const Vec3& size() const { return _size; }
  /// Negative components count as their absolute value.
  void SetSize(const Vec3& size);
  /// Always ShapeKind::Box.
  ShapeKind shapeKind() const override { return ShapeKind::Box; }

 protected:
  void DescribeShape(const Vec3& scale, ColliderGeometry& g) const override;

 private:
  Vec3 _size{1};
};

}  // namespace tiptoe
