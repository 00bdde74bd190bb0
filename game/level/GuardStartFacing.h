#pragma once
// Walking guards turn only a tenth of the way toward where they go each
// frame, so a guard placed facing away from its way spends its first moments
// looking elsewhere, and the agent can slip past unseen. Floors are checked
// when they are built from their descriptions, so such a start cannot ship.
#include <string>
#include <vector>

#include "engine/resources/Template.h"

namespace tiptoe {

/// How far (degrees, on the floor plane) a start point may face off the way its guard first goes.
inline constexpr float kGuardStartFacingTolerance = 20.f;

struct GuardStartFacingFault {
  std::string guard;       ///< object path of the guard from the floor root
  float offDegrees = 0;    ///< angle between the start facing and the way
  float wantedYaw = 0;     ///< the start point's local yaw that would face the way
};

/// Every active patrol, shout and stand guard under `floor` whose start point
/// faces more than the tolerance away from its first way: toward the first
/// road point (or stand point) it has to walk to, or, when that point is where
/// it starts and it stops there, along that point's own facing.
std::vector<GuardStartFacingFault> FindGuardStartFacingFaults(const TemplateNode& floor);

}  // namespace tiptoe
