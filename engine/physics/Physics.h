#pragma once
// Game code's door to the physics of the current world (PhysicsWorld). Without
// a physics world, queries hit nothing and settings read their defaults.
//
// Layer masks: bit n stands for layer n. "Every layer except ignore-raycast"
// is kDefaultRaycastLayers = ~(1 << 2); sight uses Layers::GetMask({"Character"}) | 0x2200.
#include <limits>
#include <span>

#include "engine/core/Layers.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/RaycastHit.h"

namespace tiptoe {

class Physics {
 public:
  static constexpr unsigned kDefaultRaycastLayers = Layers::kDefaultRaycastMask;
  static constexpr unsigned kAllLayers = ~0u;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// The closest non-trigger collider on a layer of `layerMask` along the ray
  /// within `maxDistance` (the direction need not be unit length). A ray
  /// starting inside a collider does not hit that collider.
  static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      unsigned layerMask = kDefaultRaycastLayers);
  /// Raycast without the hit: true when the ray hits anything.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                      unsigned layerMask = kDefaultRaycastLayers);
  /// The sight sweep: one Raycast per direction from one origin, into hits[i];
  /// exactly the single casts' results, much faster for directions in one plane.
  static int RaycastFan(const Vec3& origin, std::span<const Vec3> directions, std::span<RaycastHit> hits,
                        float maxDistance, unsigned layerMask = kDefaultRaycastLayers);

  /// The physics world's gravity in units/s², (0, -9.81, 0) without a world.
  static Vec3 gravity();
  /// Sets the physics world's gravity in units/s²; nothing without a world.
  static void SetGravity(const Vec3& gravity);
  /// Layers `a` and `b` pass through each other (or collide again).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  /// True when layers `a` and `b` pass through each other (false without a world).
  static bool GetIgnoreLayerCollision(int a, int b);
  /// Brings moved transforms into the simulation now (queries and steps do it themselves).
  static void SyncTransforms();
};

}  // namespace tiptoe
