#pragma once
// What OnCollisionEnter/Stay/Exit receive: the other side of the contact. The
// reference is valid during the callback only; copy what you keep.
#include <cassert>
#include <vector>

#include "engine/physics/ContactPoint.h"

namespace tiptoe {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
  /// The collider this one touches.
  Collider* collider = nullptr;
  /// Its rigid body; nullptr for static scenery.
  Rigidbody* rigidbody = nullptr;
  /// The object of `collider`.
  GameObject* gameObject = nullptr;
  /// The other body's transform, or the other collider's when it is static.
  Transform* transform = nullptr;
  /// Velocity of the other side relative to this one before the step, units per second.
  Vec3 relativeVelocity{0};
  /// The touching points of this step; empty for exit events.
  std::vector<ContactPoint> contacts;

  /// How many touching points this step has.
  int contactCount() const { return static_cast<int>(contacts.size()); }
  /// Touching point `index`, 0 <= index < contactCount().
  const ContactPoint& GetContact(int index) const {
    assert(index >= 0 && index < contactCount() && "contact index out of range");
    return contacts[static_cast<size_t>(index)];
  }
};

}  // namespace tiptoe
