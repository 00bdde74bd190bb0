#pragma once
// How a collider's surface slides and bounces. Where two colliders touch, the
// average of their two values applies (friction and bounciness alike).
//
// In content: "material": {"friction": 0.2, "bounciness": 0.5}, or
// {"asset": "Physic/Ice"} for a shared file resources/Physic/Ice.json holding
// the same two members.
#include <string>

#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

struct PhysicMaterial {
  /// Coulomb friction coefficient: 0 slides freely, 1 grips; never negative.
  float friction = 0.6f;
  /// Share of the approach speed kept after an impact, 0..1.
  float bounciness = 0;

  friend bool operator==(const PhysicMaterial&, const PhysicMaterial&) = default;
};

template <>
struct FieldReader<PhysicMaterial> {
  /// Reads {"friction", "bounciness"} from content; false with `error` set on a bad value.
  static bool Read(const JsonValue& v, FieldContext& ctx, PhysicMaterial& out, std::string& error);
};

}  // namespace tiptoe
