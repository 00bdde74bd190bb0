/*
 * Animates the coins as a pure function of elapsed time. Fly sets the route and zeroes the timer,
 * LateUpdate advances it, and Place puts the coins where ScreenPointOf says. Since no coin keeps
 * state of its own, calling Fly again restarts them all, hidden ones included.
 */
#include "game/effects/MC_CoinFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tiptoe {

void MC_CoinFlight::Awake() {
  // Collected once, so children added later do not fly. The order here sets the order of
  // departure.
  for (int i = 0; i < transform()->childCount(); ++i)
    if (auto* coin = transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>()) _coins.emplace_back(coin);
}

void MC_CoinFlight::OnEnable() {
  const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  Fly(screen * 0.5f, screen * Vec2(0.85f, 0.95f));
}

void MC_CoinFlight::Fly(const Vec2& fromScreen, const Vec2& toScreen) {
  _from = fromScreen;
  _to = toScreen;
  _timer = 0;
  Place();
}

float MC_CoinFlight::Duration() const {
  // Ten coins take 0.6 + 0.06 * 9 = 1.14 seconds. The max keeps the unsigned subtraction from
  // wrapping when there are no coins.
  return _flightTime + _stagger * static_cast<float>(std::max<size_t>(_coins.size(), 1) - 1);
}

bool MC_CoinFlight::ScreenPointOf(size_t i, float t, Vec2& out) const {
  // Coin 2 at 0.42 seconds has k = (0.42 - 0.12) / 0.6 = 0.5. Before its turn k is negative and is
  // clamped below, so the coin waits visibly at the start.
  const float k = _flightTime > 0 ? (t - _stagger * static_cast<float>(i)) / _flightTime : 1;
  if (k >= 1) {
    out = _to;
    return false;
  }
  const float u = std::clamp(k, 0.f, 1.f);
  const float eased = 1 - (1 - u) * (1 - u);  // quick start, soft landing
  // Each coin bows out to its own side of the straight line, more in the middle of its way.
  const Vec2 along = _to - _from;
  const Vec2 side = glm::length(along) > 0 ? Vec2(-along.y, along.x) / glm::length(along) : Vec2(0);
  // Coins 0, 1 and 2 get -1, 0 and 1 times 12% of the screen height, then the pattern repeats.
  const float spread = (static_cast<float>(i % 3) - 1.f) * 0.12f * static_cast<float>(Screen::height());
  out = _from + along * eased + side * spread * std::sin(3.14159265f * u);
  return true;
}

void MC_CoinFlight::Place() {
  // A root canvas has its origin at the screen's centre, in units of its scale.
  const Canvas* canvas = GetComponent<Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.f;
  const Vec2 centre(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f);
  for (size_t i = 0; i < _coins.size(); ++i) {
    RectTransform* coin = _coins[i].Get();
    if (!coin) continue;
    Vec2 p;
    const bool flying = ScreenPointOf(i, _timer, p);
    coin->gameObject()->SetActive(flying);
    // Dividing turns pixels into canvas units: at scale 2, 200 pixels right of the centre becomes
    // 100.
    if (flying) coin->anchoredPosition = (p - centre) / scale;
  }
}

void MC_CoinFlight::LateUpdate() {
  _timer += Time::deltaTime();
  Place();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_CoinFlight, [](auto& t) {
  t.Field("_flightTime", &tiptoe::MC_CoinFlight::_flightTime);
  t.Field("_stagger", &tiptoe::MC_CoinFlight::_stagger);
})
