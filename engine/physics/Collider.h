#pragma once
// Base of the box, sphere and capsule colliders. A collider moves with the
// nearest active Rigidbody on its object or an ancestor (all of a body's
// colliders form one compound body); without one it is static scenery.
// It takes its own object's layer, also when that changes at run time.
//
// Triggers are volumes: nothing bounces off them and ray casts pass through
// them; they report every collider that enters, trigger or not, as long as a
// rigid body (kinematic counts) is on one side.
//
// A collider that is disabled, deactivated or destroyed leaves physics at once:
// queries stop seeing it and the colliders it touched get their exit events
// right then (see PhysicsWorld).
#include "engine/core/Component.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PropertyField.h"

namespace tiptoe {

class Rigidbody;
struct RaycastHit;
struct ColliderState;

class Collider : public Component {
 public:
  /// Leaves the physics world at once, ending its contacts.
  ~Collider() override;

  /// A trigger reports what enters it and pushes nothing.
  bool isTrigger() const { return _isTrigger; }
  /// Turns the collider into a trigger or back into a solid.
  void SetIsTrigger(bool trigger);
  /// Centre of the shape in the object's local space (scaled with it).
  const Vec3& center() const { return _center; }
  /// Moves the shape's centre, local units.
  void SetCenter(const Vec3& center);
  /// Friction and bounciness of the surface.
  const PhysicMaterial& material() const { return _material; }
  /// Takes effect before the next step or query.
  void SetMaterial(const PhysicMaterial& material);

  /// The nearest active Rigidbody on this object or its ancestors; nullptr
  /// when the collider is static.
  Rigidbody* attachedRigidbody() const;
  /// The shape in world space as the transform places it right now.
  ColliderGeometry geometry() const;
  /// Box, sphere or capsule.
  virtual ShapeKind shapeKind() const = 0;
  /// Casts against this collider alone (trigger or not, any layer).
  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
               float maxDistance = std::numeric_limits<float>::infinity());

  /// Joins the physics world, if there is one.
  void OnEnable() override;
  /// Leaves the physics world; its contacts end at once.
  void OnDisable() override;

  /// The fields every collider has: "isTrigger", "center", "material".
  template <class T>
  static void DescribeFields(ComponentType<T>& type) {
    PropertyField(type, "isTrigger", &Collider::SetIsTrigger);
    PropertyField(type, "center", &Collider::SetCenter);
    PropertyField(type, "material", &Collider::SetMaterial);
  }

 protected:
  /// Fills the kind, half extents, radius and segment of `g` for the object's
  /// absolute world scale `scale`.
  virtual void DescribeShape(const Vec3& scale, ColliderGeometry& g) const = 0;
  /// To be called by subclasses after a size change: physics rebuilds the shape
  /// before its next step or query.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  bool _isTrigger = false;
  Vec3 _center{0};
  PhysicMaterial _material;
  ColliderState* _state = nullptr;  // set while a physics world simulates it
};

}  // namespace tiptoe
