/*
 * Registers the waypoint marker's three stop values by name, so that content can set them.
 */
#include "game/guards/PatrolWaypoint.h"

TIPTOE_REGISTER_COMPONENT(tiptoe::PatrolWaypoint, [](auto& t) {
  t.Field("StopProbability", &tiptoe::PatrolWaypoint::StopProbability);
  t.Field("StopDuration", &tiptoe::PatrolWaypoint::StopDuration);
  t.Field("StopDurationVariation", &tiptoe::PatrolWaypoint::StopDurationVariation);
})
