/*
 * Requests a 60 fps target from the application when Start runs.
 */
#include "game/core/Set60Fps.h"

#include "engine/core/Time.h"

namespace tiptoe {

void Set60Fps::Start() { Application::SetTargetFrameRate(60); }

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::Set60Fps, nullptr)
