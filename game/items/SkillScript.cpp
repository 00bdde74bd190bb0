/*
 * Turns a timed text list into skill button presses. Parse checks and sorts the entries, then
 * BeginFrame adds up Playing time and hands due entries to PressButton, which calls the skill
 * system. _next marks the first entry not yet pressed, so the list must stay in time order.
 */
#include "game/items/SkillScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TextParse.h"
#include "engine/core/Time.h"
#include "game/core/ZK_Game.h"
#include "game/items/ZK_SkillSystem.h"

namespace tiptoe {

namespace {
bool KnownName(std::string_view name) {
  return name == "gun" || name == "reducer" || name == "potion" || name == "reset";
}

void PressButton(const std::string& name) {
  ZK_SkillSystem* skills = ZK_SkillSystem::instance();
  // Any other name falls to Potion here, "reset" included, but that one skips the lookup below.
  const ESkillType type = name == "gun"       ? ESkillType::Gun
                          : name == "reducer" ? ESkillType::Reducer
                                              : ESkillType::Potion;
  // Pressed as the developer panel would: also a button the HUD hides while its skill is locked.
  const ZK_SkillBase* skill = name == "reset" ? nullptr : skills->GetSkill(type);
  Log::Info("~~~skill button " + name + (skill && !skill->_isUnlock ? " (skill still locked)" : ""));
  if (name == "gun") skills->UseSkillGun();
  else if (name == "reducer") skills->UseSkillReducer();
  else if (name == "potion") skills->UseSkillPotion();
  else if (name == "reset") skills->ResetAllSkillCD();
}
}  // namespace

std::optional<SkillScript> SkillScript::Parse(std::string_view text, std::string& error) {
  SkillScript script;
  for (const TimedEntry& entry : SplitTimedList(text)) {
    // One bad entry rejects the whole list, so no partial script runs.
    if (!KnownName(entry.name) || !entry.timed()) {
      error = "\"" + std::string(entry.text) + "\" is not NAME@SECONDS with NAME gun, reducer, potion or reset";
      return std::nullopt;
    }
    script._presses.push_back({entry.seconds, std::string(entry.name)});
  }
  // Stable, so presses with equal times keep their written order.
  std::stable_sort(script._presses.begin(), script._presses.end(),
                   [](const Press& a, const Press& b) { return a.at < b.at; });
  return script;
}

void SkillScript::BeginFrame(World&) {
  ZK_Game* game = ZK_Game::existing();
  if (!game || game->GameState() != EGameState::Playing) return;
  // Time outside Playing does not count. A long frame can release several presses: from 1.4 to 3.1
  // it fires both 1.5 and 3.
  _playing += Time::deltaTime();
  while (_next < _presses.size() && _presses[_next].at <= _playing) PressButton(_presses[_next++].name);
}

}  // namespace tiptoe
