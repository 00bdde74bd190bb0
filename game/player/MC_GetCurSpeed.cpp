/*
 * Samples the position once a frame and turns the step since the previous sample into a speed and
 * a unit direction.
 */
#include "game/player/MC_GetCurSpeed.h"

#include "engine/core/Time.h"

namespace tiptoe {

Vec3 MC_GetCurSpeed::Position() const { return isLocal ? transform()->localPosition() : transform()->position(); }

void MC_GetCurSpeed::Start() { _lastPos = Position(); }

void MC_GetCurSpeed::Update() {
  const Vec3 p = Position();
  const float dt = Time::deltaTime();
  _curDir = Normalized(p - _lastPos);
  // A frame of zero length gives speed 0 instead of a division by zero.
  curSpeed = dt > 0 ? glm::distance(p, _lastPos) / dt : 0;
  _lastPos = p;
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_GetCurSpeed, [](auto& t) { t.Field("isLocal", &tiptoe::MC_GetCurSpeed::isLocal); })
