/*
 * Drives the object's scale from a timer that OnEnable restarts and Update advances until the
 * curve in ScaleAt has ended.
 */
#include "game/effects/MC_PopIn.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tiptoe {

// Taken once, before OnEnable shrinks the object; a later reading could catch a scale in
// mid-animation.
void MC_PopIn::Awake() { _restScale = transform()->localScale(); }

void MC_PopIn::OnEnable() {
  _timer = 0;
  transform()->SetLocalScale(_restScale * ScaleAt(0));
}

void MC_PopIn::Update() {
  // Tests the time before this frame's step, so the frame that crosses the end still sets the
  // exact rest scale.
  if (_timer > _duration) return;
  _timer += Time::deltaTime();
  transform()->SetLocalScale(_restScale * ScaleAt(_timer));
}

float MC_PopIn::ScaleAt(float t) const {
  if (_duration <= 0 || t >= _duration) return 1;
  // Up to the overshoot in the first 60% of the time, then back to rest.
  const float k = std::max(0.f, t) / _duration;
  constexpr float kPeak = 0.6f;
  if (k < kPeak) return _overshoot * (k / kPeak);
  // With the defaults, 0.2 seconds gives k = 0.8 and a factor of 1.3 - 0.3 * 0.5 = 1.15.
  return _overshoot + (1 - _overshoot) * ((k - kPeak) / (1 - kPeak));
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_PopIn, [](auto& t) {
  t.Field("_duration", &tiptoe::MC_PopIn::_duration);
  t.Field("_overshoot", &tiptoe::MC_PopIn::_overshoot);
})
