#pragma once
// Internal to engine/physics: the simulation side of one Collider.
#include <cstdint>

#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsObjectInfo.h"

class btCollisionShape;
class btCollisionObject;

namespace tiptoe {

class Collider;

struct ColliderState : PhysicsObjectInfo {
  Collider* collider = nullptr;
  uint32_t serial = 0;                   // unique per registration; orders ties and keys pairs
  btCollisionShape* shape = nullptr;     // its own shape (also when inside a body's compound)
  btCollisionObject* object = nullptr;   // own Bullet object: static scenery and triggers
  int childIndex = -1;                   // place in the body's compound when a solid part
  ColliderGeometry geometry;             // world primitive as of the last sync
  Vec3 localPosition{0};                 // pose relative to the body's object (parts)
  Quat localRotation{1, 0, 0, 0};
  unsigned long long version = 0;        // transform version the geometry was taken at
  uint64_t chain = 0;                    // hash of the ancestor chain (re-parenting check)
  int layer = 0;
  int index = -1;                        // position in the world's collider list
  bool trigger = false;
  bool shapeDirty = true;                // dimensions or centre changed
  bool layerDirty = false;
  bool materialDirty = false;
  bool built = false;                    // its Bullet side exists
};

}  // namespace tiptoe
