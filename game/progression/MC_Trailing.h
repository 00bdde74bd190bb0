#pragma once
// The root of a trail effect. Children, by name: "TuoWei" (the streak: every
// trail renderer on it and below), "DongTai" (shown while the agent moves and
// for 0.8 s after it stops) and "JingTai" (shown while it stands). Moving
// means faster than 0.5 units per second, as the speed probe (MC_GetCurSpeed,
// measuring in world space) on the same object reads it; a trail without a
// probe measures its own world position once per frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/MC_GetCurSpeed.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class MC_Trailing : public Component {
  TIPTOE_COMPONENT(MC_Trailing)

 public:
  /// Speed (units per second) above which the agent counts as moving.
  static constexpr float kMovingSpeed = 0.5f;
  /// Seconds the moving effect stays after a stop.
  static constexpr float kLinger = 0.8f;

  /// Finds the three parts, collects the streaks and hides the moving effect.
  /// The agent calls it after putting the trail on; a trail that was never
  /// initialised does it on its first frame.
  virtual void Init();
  /// Empties every streak.
  void ClearTrail();
  /// Speed in the last frame, units per second.
  float CurSpeed() const { return _curSpeed; }
  bool IsMoving() const { return _curSpeed > kMovingSpeed; }

  void Update() override;

  Ref<GameObject> _tuoWei;
  Ref<GameObject> _dongTai;
  Ref<GameObject> _jingTai;
  std::vector<Ref<TrailRenderer>> _trailRenderers;
  Ref<MC_GetCurSpeed> _speedProbe;
  float _timer = 0;

 protected:
  /// Measures this frame's speed; false on the frame that only takes the first position.
  bool MeasureSpeed();
  /// The per-frame switching of the parts, once the speed is known.
  virtual void UpdateParts(float dt);

 private:
  bool _initialised = false;
  bool _hasLastPos = false;
  Vec3 _lastPos{0};
  float _curSpeed = 0;
};

}  // namespace tiptoe
