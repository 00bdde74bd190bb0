#pragma once
// Coins paid out fly to the HUD's coin counter. The component sits on a root
// canvas of its own (sorted above every form, so the coins cross whichever
// screen paid them); its children are the coin images, anchored at the centre.
// They leave a screen point together, fan out a little and arrive one after
// another at the target point; a coin that has arrived is hidden. Until Fly
// is called the route is the screen's centre to its top right corner, where
// the counter sits.
//
// Template fields: "_flightTime" (seconds per coin, 0.6), "_stagger" (seconds
// between the coins' starts, 0.06).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathUtil.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class RectTransform;

class MC_CoinFlight : public Component {
  TIPTOE_COMPONENT(MC_CoinFlight)

 public:
  float _flightTime = 0.6f;
  float _stagger = 0.06f;

  /// Starts the flight over from `fromScreen` to `toScreen` (pixels, origin bottom left).
  void Fly(const Vec2& fromScreen, const Vec2& toScreen);
  /// Seconds from the start until the last coin has arrived.
  float Duration() const;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  /// Where coin `i` is on the screen at `t` seconds into the flight, and whether it is still on its way.
  bool ScreenPointOf(size_t i, float t, Vec2& out) const;
  void Place();

  std::vector<Ref<RectTransform>> _coins;
  Vec2 _from{0}, _to{0};
  float _timer = 0;
};

}  // namespace tiptoe
