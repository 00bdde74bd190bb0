#include "game/screens/PressScript.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/screens/ScreenDriver.h"

namespace tiptoe {

std::optional<PressScript> PressScript::Parse(std::string_view text, std::string& error) {
  PressScript script;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view entry = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const size_t slash = entry.find('/');
    const size_t at = entry.rfind('@');
    double seconds = -1;
    if (at != std::string_view::npos) {
      const std::string_view number = entry.substr(at + 1);
      const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), seconds);
      if (ec != std::errc() || end != number.data() + number.size()) seconds = -1;
    }
    if (slash == std::string_view::npos || slash == 0 || at == std::string_view::npos || at < slash + 2 ||
        !(seconds >= 0)) {
      error = "\"" + std::string(entry) + "\" is not FORM/CHILD@SECONDS (for example Main/BtnSet@1)";
      return std::nullopt;
    }
    script._presses.push_back(
        {seconds, std::string(entry.substr(0, slash)), std::string(entry.substr(slash + 1, at - slash - 1))});
  }
  if (script._presses.empty()) {
    error = "no press given";
    return std::nullopt;
  }
  // Equal times keep the written order, so "A@2,B@2" presses A first.
  std::stable_sort(script._presses.begin(), script._presses.end(),
                   [](const Press& a, const Press& b) { return a.at < b.at; });
  return script;
}

void PressScript::BeginFrame(World& world) {
  const double now = world.clock().time;
  while (_next < _presses.size() && _presses[_next].at <= now) {
    const Press& press = _presses[_next];
    if (ScreenDriver::Press(press.form, press.child)) {
      Log::Info("~~~press " + press.Name() + " at " + std::to_string(now) + " s");
      _waiting = false;
      ++_next;
      continue;
    }
    if (now - press.at > kRetrySeconds) {
      Log::Error("~~~press " + press.Name() + " failed: " +
                 (ScreenDriver::Shown(press.form) ? "no shown, enabled control of that name"
                                                  : "form " + press.form + " not shown") +
                 " within " + std::to_string(static_cast<int>(kRetrySeconds)) + " s");
      ++_failed;
      _waiting = false;
      ++_next;
      continue;
    }
    if (!_waiting) {
      Log::Info("~~~press " + press.Name() + " waiting: " +
                (ScreenDriver::Shown(press.form) ? "control not shown or disabled" : "form not shown"));
      _waiting = true;
    }
    return;
  }
}

}  // namespace tiptoe
