/*
 * Forwards static calls to whichever PhysicsWorld is current, looked up anew on each call. With
 * none, queries report misses and gravity reads its default. Changes made then are dropped, not
 * kept for a later world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace tiptoe {

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      unsigned layerMask) {
  if (PhysicsWorld* physics = PhysicsWorld::Current())
    return physics->Raycast(origin, direction, hit, maxDistance, layerMask);
  // Clears the caller's hit, so a reused one cannot show an earlier result.
  hit = RaycastHit{};
  return false;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, unsigned layerMask) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask);
}

int Physics::RaycastFan(const Vec3& origin, std::span<const Vec3> directions, std::span<RaycastHit> hits,
                        float maxDistance, unsigned layerMask) {
  if (PhysicsWorld* physics = PhysicsWorld::Current())
    return physics->RaycastFan(origin, directions, hits, maxDistance, layerMask);
  // Stops at the shorter span: 5 directions with 3 hits clear hits 0 to 2.
  for (size_t i = 0; i < directions.size() && i < hits.size(); ++i) hits[i] = RaycastHit{};
  return 0;
}

Vec3 Physics::gravity() {
  PhysicsWorld* physics = PhysicsWorld::Current();
  // The same value a new PhysicsWorld starts with.
  return physics ? physics->gravity() : Vec3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vec3& gravity) {
  if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  // Without a world the answer is false, meaning the layers collide.
  return physics && !physics->collisionMatrix().Collide(a, b);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SyncTransforms();
}

}  // namespace tiptoe
