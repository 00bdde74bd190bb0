/*
 * Places the camera once by blending linearly between two positions, with the screen's aspect
 * ratio clamped to the supported range.
 */
#include "game/player/ZK_Camera.h"

#include "engine/input/Input.h"

namespace tiptoe {

void ZK_Camera::Init() {
  if (!_isAdapterCamera || Screen::height() <= 0) return;
  float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  aspect = Clamp(aspect, kTallAspect, kCommonAspect);
  // Runs from 0 at the tall aspect to 1 at 9:16; a 1080 x 2160 screen has aspect 0.5, so t is
  // about 0.38.
  const float t = (aspect - kTallAspect) / (kCommonAspect - kTallAspect);
  transform()->SetPosition(_commonPosition2 + (_commonPosition1 - _commonPosition2) * t);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Camera, [](auto& t) {
  t.Field("_isAdapterCamera", &tiptoe::ZK_Camera::_isAdapterCamera);
  t.Field("_commonPosition1", &tiptoe::ZK_Camera::_commonPosition1);
  t.Field("_commonPosition2", &tiptoe::ZK_Camera::_commonPosition2);
})
