/*
 * Resolves the stored collider to its object, body or transform anew on each call; after a miss
 * every accessor returns nullptr, so callers must test before dereferencing.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
  if (!collider) return nullptr;
  Rigidbody* body = collider->attachedRigidbody();
  return body ? body->transform() : collider->transform();
}

}  // namespace tiptoe
