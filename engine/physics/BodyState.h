#pragma once
// Internal to engine/physics: the simulation side of one Rigidbody.
#include <LinearMath/btTransform.h>

#include <cstdint>
#include <vector>

#include "engine/math/MathUtil.h"
#include "engine/physics/PhysicsObjectInfo.h"

class btRigidBody;
class btCompoundShape;

namespace tiptoe {

class Rigidbody;

struct BodyState : PhysicsObjectInfo {
  Rigidbody* rigidbody = nullptr;
  btRigidBody* body = nullptr;          // created at the first sync after registration
  btCompoundShape* compound = nullptr;  // one child per part, in `parts` order; none when
                                        // a single centred part is the body's shape
  std::vector<ColliderState*> parts;    // solid colliders moving with the body
  std::vector<ColliderState*> triggers; // trigger colliders following the body
  Vec3 com{0};                          // centre of mass, object space (unscaled)
  unsigned long long version = 0;       // transform version the body last agreed with
  uint64_t chain = 0;                   // hash of the ancestor chain (re-parenting check)
  int depth = 0;                        // hierarchy depth: parents write back first
  int index = -1;                       // position in the world's body list
  bool inWorld = false;
  bool shapeDirty = true;               // compound, mass or kind must be rebuilt
  bool propsDirty = true;               // gravity, drag, factors must be re-applied
  bool wasActive = false;               // awake when the step began
  bool aabbStale = false;               // moved by the step; its broadphase box lags
  Vec3 stepVelocity{0};                 // velocity when the step began (collision reports)
  btTransform target;                   // kinematic: the pose code moved it to
  bool moving = false;                  // kinematic: on its way to `target` in the next step
  float restTime = 0;                   // kinematic: seconds since code last moved it
};

}  // namespace tiptoe
