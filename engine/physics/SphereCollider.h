#pragma once
// A sphere; its radius is scaled by the largest component of the world scale.
#include "engine/physics/Collider.h"

namespace tiptoe {

class SphereCollider : public Collider {
  TIPTOE_COMPONENT(SphereCollider)

 public:
  /// Radius in local units, scaled by the largest axis of the object's scale; 0.5 by default.
  float radius() const { return _radius; }
  /// Negative radii count as 0.
  void SetRadius(float radius);
  /// Always ShapeKind::Sphere.
  ShapeKind shapeKind() const override { return ShapeKind::Sphere; }

 protected:
  void DescribeShape(const Vec3& scale, ColliderGeometry& g) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace tiptoe
