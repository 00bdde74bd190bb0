#pragma once
// A patrol waypoint marker that content may carry; its stop chances are read
// from templates but drive nothing.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

/// A data-only marker that no guard logic reads.
class PatrolWaypoint : public Component {
  TIPTOE_COMPONENT(PatrolWaypoint)
 public:
  float StopProbability = 0.5f;
  float StopDuration = 3;
  float StopDurationVariation = 2;
};

}  // namespace tiptoe
