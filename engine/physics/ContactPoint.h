#pragma once
// One point where two colliders touch, as seen from the body receiving the event.
#include "engine/math/MathUtil.h"

namespace tiptoe {

class Collider;

struct ContactPoint {
  /// World position, half-way between the two surfaces.
  Vec3 point{0};
  /// Unit normal of the other collider's surface, pointing towards this one
  /// (a box landing on the floor gets (0, 1, 0)).
  Vec3 normal{0};
  /// Gap between the surfaces; negative while they overlap.
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace tiptoe
