/*
 * Replays a timed list of interface actions. Parse builds the list sorted by time, and BeginFrame
 * works through it with _next, asking Make to carry out each entry that is due. Make answers made,
 * failed or wait; a waiting entry holds back those behind it, so the order is kept even when the
 * game is slow.
 */
#include "game/screens/PressScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TextParse.h"
#include "engine/core/World.h"
#include "game/SUIFW/UIManager.h"
#include "game/core/ZK_Game.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/UI_Diplomats.h"

namespace tiptoe {

// All or nothing: one malformed entry sets `error` and discards the whole script, as does an empty
// list.
std::optional<PressScript> PressScript::Parse(std::string_view text, std::string& error) {
  PressScript script;
  for (const TimedEntry& entry : SplitTimedList(text)) {
    const std::string_view name = entry.name;
    // Splits at the first slash, so "Main/Row/Ok@3" gives form "Main" and child "Row/Ok". A name
    // without a slash opens a form.
    const size_t slash = name.find('/');
    const bool opens = slash == std::string_view::npos;
    if (!entry.timed() || name.empty() || (!opens && (slash == 0 || slash + 1 == name.size()))) {
      error = "\"" + std::string(entry.text) +
              "\" is not FORM/CHILD@SECONDS or FORM@SECONDS (for example Main/BtnSet@1 or SelectLanguage@2)";
      return std::nullopt;
    }
    if (opens)
      script._presses.push_back({entry.seconds, std::string(name), {}});
    else
      script._presses.push_back(
          {entry.seconds, std::string(name.substr(0, slash)), std::string(name.substr(slash + 1))});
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

PressScript::Outcome PressScript::Make(const Press& press) {
  if (!press.Opens()) return ScreenDriver::Press(press.form, press.child) ? Outcome::Made : Outcome::Wait;
  // Forms opened before the game has loaded would be closed with the loading screen.
  const ZK_Game* game = ZK_Game::existing();
  if (!UIManager::existing() || !game || game->GameState() == EGameState::None ||
      game->GameState() == EGameState::Loading)
    return Outcome::Wait;
  // A form that is already shown counts as made and is not opened again.
  if (!ScreenDriver::Shown(press.form)) UI_Diplomats::instance()->ShowUI(press.form);
  // The result is checked right after ShowUI, and a form that is still not shown fails at once,
  // without a retry.
  return ScreenDriver::Shown(press.form) ? Outcome::Made : Outcome::Failed;
}

void PressScript::BeginFrame(World& world) {
  const double now = world.clock().time;
  // Several entries can be handled in one frame if they are due and none has to wait.
  while (_next < _presses.size() && _presses[_next].at <= now) {
    const Press& press = _presses[_next];
    const char* verb = press.Opens() ? "~~~open " : "~~~press ";
    const Outcome outcome = Make(press);
    if (outcome == Outcome::Made) {
      Log::Info(verb + press.Name() + " at " + std::to_string(now) + " s");
      _waiting = false;
      ++_next;
      continue;
    }
    if (outcome == Outcome::Failed) {
      Log::Error(verb + press.Name() + " failed: no form of that name could be shown");
      ++_failed;
      _waiting = false;
      ++_next;
      continue;
    }
    // The limit counts from the scheduled time, not from the first try. An entry held up behind
    // another may therefore get a single attempt before it fails.
    if (now - press.at > kRetrySeconds) {
      std::string why = "form " + press.form + " not shown";
      if (press.Opens())
        why = "the game did not finish loading";
      else if (ScreenDriver::Shown(press.form))
        why = "no shown, enabled control of that name";
      Log::Error(verb + press.Name() + " failed: " + why + " within " +
                 std::to_string(static_cast<int>(kRetrySeconds)) + " s");
      ++_failed;
      _waiting = false;
      ++_next;
      continue;
    }
    // _waiting limits this message to once per entry instead of once per frame; it is cleared
    // whenever _next advances.
    if (!_waiting) {
      std::string why = "form not shown";
      if (press.Opens())
        why = "the game is loading";
      else if (ScreenDriver::Shown(press.form))
        why = "control not shown or disabled";
      Log::Info(verb + press.Name() + " waiting: " + why);
      _waiting = true;
    }
    // _next is unchanged, so the next frame tries the same entry again.
    return;
  }
}

}  // namespace tiptoe
