/*
 * Ties a collider's registration in the current PhysicsWorld to its enabled state and passes
 * setting changes on to it. A non-null _state marks a registered collider; the setters store their
 * value either way, but flag the state dirty and notify the world only while it is set. Geometry
 * is computed from the transform on request, so geometry() and Raycast() also work on an
 * unregistered collider.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {

Collider::~Collider() {
  if (_state)
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RemoveCollider(this);
}

void Collider::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::Current(); physics && !_state) physics->AddCollider(this);
}

void Collider::OnDisable() {
  if (!_state) return;
  // With no world left to unregister from, the pointer is dropped here, because OnEnable()
  // registers only when _state is null.
  if (PhysicsWorld* physics = PhysicsWorld::Current())
    physics->RemoveCollider(this);
  else
    _state = nullptr;
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == _isTrigger) return;
  _isTrigger = trigger;
  // A solid part and a trigger volume live apart in the simulation: leave and come back.
  if (PhysicsWorld* physics = PhysicsWorld::Current(); physics && _state) {
    physics->RemoveCollider(this);
    physics->AddCollider(this);
  }
}

void Collider::SetCenter(const Vec3& center) {
  if (center == _center) return;
  _center = center;
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  if (material == _material) return;
  _material = material;
  if (!_state) return;
  _state->materialDirty = true;
  if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SettingsChanged();
}

void Collider::ShapeChanged() {
  if (!_state) return;
  _state->shapeDirty = true;
  if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SettingsChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // Starts at the collider's own object, so the nearest body wins; a disabled body is passed over
  // and the search goes on upwards.
  for (Transform* t = transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject()->components())
      if (auto* body = dynamic_cast<Rigidbody*>(comp.get()); body && body->isActiveAndEnabled()) return body;
  return nullptr;
}

ColliderGeometry Collider::geometry() const {
  const Transform* tr = transform();
  ColliderGeometry g;
  // The absolute scale keeps the sizes of a mirrored object positive: -2 counts as 2.
  DescribeShape(glm::abs(tr->lossyScale()), g);
  g.rotation = tr->rotation();
  glm::mat3 m = glm::mat3_cast(g.rotation);
  for (int k = 0; k < 3; ++k) g.axis[k] = m[k];
  g.center = tr->TransformPoint(_center);
  return g;
}

bool Collider::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) {
  hit = RaycastHit{};
  Vec3 dir;
  // Written as a negated comparison so that a NaN distance is refused too.
  if (!RayDirection(direction, dir) || !(maxDistance > 0)) return false;
  RayWinner winner(maxDistance);
  // Id 0 is below the winner's initial UINT32_MAX, so a hit at exactly maxDistance still wins the
  // tie.
  winner.Consider(geometry(), origin, dir, 0, this);
  return winner.Fill(origin, dir, hit);
}

}  // namespace tiptoe
