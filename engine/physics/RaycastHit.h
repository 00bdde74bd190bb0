#pragma once
// The result of a ray cast: where the ray first met a collider.
#include "engine/math/MathUtil.h"

namespace tiptoe {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  /// The collider hit; nullptr when the ray hit nothing.
  Collider* collider = nullptr;
  /// World position of the hit.
  Vec3 point{0};
  /// Unit surface normal at the hit, pointing back towards the ray's origin side.
  Vec3 normal{0};
  /// Distance from the ray's origin, world units.
  float distance = 0;

  /// The collider's object.
  GameObject* gameObject() const;
  /// The collider's rigid body, nullptr for static scenery.
  Rigidbody* rigidbody() const;
  /// The rigid body's transform, or the collider's when it is static.
  Transform* transform() const;
};

}  // namespace tiptoe
