#pragma once
// Pops its object into view each time it is switched on: the scale grows from
// nothing past its full size and settles back, so a sign over a guard's head
// catches the eye instead of just appearing. Template fields: "_duration"
// (seconds, 0.25), "_overshoot" (peak scale factor, 1.3).
#include "engine/math/MathUtil.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class MC_PopIn : public Component {
  TIPTOE_COMPONENT(MC_PopIn)

 public:
  float _duration = 0.25f;
  float _overshoot = 1.3f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  /// The scale factor `t` seconds after switching on (1 from `_duration` on).
  float ScaleAt(float t) const;

 private:
  Vec3 _restScale{1};
  float _timer = 0;
};

}  // namespace tiptoe
