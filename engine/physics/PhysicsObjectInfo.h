#pragma once
// Internal to engine/physics: what the filter callbacks read from every Bullet
// object (its user pointer) to decide which pairs may touch.
namespace tiptoe {

struct BodyState;
struct ColliderState;

struct PhysicsObjectInfo {
  /// The rigid body the Bullet object is, or follows (a trigger on a body);
  /// nullptr for static scenery.
  BodyState* owner = nullptr;
  /// The collider when the Bullet object holds one collider of its own
  /// (static scenery, triggers); nullptr for a body's compound.
  ColliderState* single = nullptr;
  /// Layers of the colliders inside, and the layers those collide with.
  unsigned layerBits = 0;
  unsigned collideMask = 0;
};

}  // namespace tiptoe
