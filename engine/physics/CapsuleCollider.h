#pragma once
// A capsule along one local axis (`direction` 0 = x, 1 = y, 2 = z). `height`
// is its full length, end caps included; a height below twice the radius
// leaves a sphere. The radius scales with the larger of the two other axes'
// scale, the height with its own axis' scale.
#include "engine/physics/Collider.h"

namespace tiptoe {

class CapsuleCollider : public Collider {
  TIPTOE_COMPONENT(CapsuleCollider)

 public:
  /// Radius in local units, scaled by the larger of the two cross axes' scale; 0.5 by default.
  float radius() const { return _radius; }
  /// Negative radii count as 0.
  void SetRadius(float radius);
  /// Full height, end caps included, in local units along `direction`; 2 by default.
  float height() const { return _height; }
  /// Negative heights count as 0; a height below twice the radius makes a sphere.
  void SetHeight(float height);
  /// The local axis the capsule runs along: 0 x, 1 y (default), 2 z.
  int direction() const { return _direction; }
  /// 0, 1 or 2; anything else keeps the current axis.
  void SetDirection(int axis);
  /// Always ShapeKind::Capsule.
  ShapeKind shapeKind() const override { return ShapeKind::Capsule; }

 protected:
  void DescribeShape(const Vec3& scale, ColliderGeometry& g) const override;

 private:
  float _radius = 0.5f;
  float _height = 2.f;
  int _direction = 1;
};

}  // namespace tiptoe
