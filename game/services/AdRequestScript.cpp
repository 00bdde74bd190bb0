/*
 * Turns a short text into one ad request made at a set game time. Parse checks the form alone,
 * CheckAgainstTables checks the value against the loaded tables, and BeginFrame makes the request
 * through ZK_AD_Logic. BeginFrame repeats neither check, so both belong before the first frame. A
 * failed check explains itself in `error`.
 */
#include "game/services/AdRequestScript.h"

#include "engine/core/Log.h"
#include "engine/core/TextParse.h"
#include "engine/core/World.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/services/EAnalyticsType.h"
#include "game/services/ZK_AD_Interface.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe {
// Cuts the text from its end: the time after '@' first, then the value after ':', and the rest is
// the site. "MoreCoin:120@4" gives 4 seconds, 120 and MoreCoin; without '@' the default time
// stays.
std::optional<AdRequestScript> AdRequestScript::Parse(std::string_view text, std::string& error) {
  AdRequestScript script;
  if (size_t at = text.find('@'); at != std::string_view::npos) {
    // Copied because strtod needs a terminated string, which a string_view does not promise.
    std::string seconds(text.substr(at + 1));
    char* end = nullptr;
    script._at = std::strtod(seconds.c_str(), &end);
    // An empty time needs its own test, since strtod reads it as 0 with nothing left over. Text
    // after the number, as in "4s", leaves `end` short of the terminator. The negated comparison
    // refuses NaN along with negative times.
    if (seconds.empty() || *end != '\0' || !(script._at >= 0)) {
      error = "the time after @ is seconds from the start";
      return std::nullopt;
    }
    text = text.substr(0, at);
  }
  std::string_view value;
  if (size_t colon = text.find(':'); colon != std::string_view::npos) {
    value = text.substr(colon + 1);
    text = text.substr(0, colon);
  }
  script._site = std::string(text);
  const bool needsValue = script._site == ZK_AD_Interface::AD_MoreCoin || script._site == ZK_AD_Interface::AD_BossSkin ||
                          script._site == ZK_AD_Interface::AD_UnlockTheme || script._site == ZK_AD_Interface::AD_UnlockTail;
  const bool known = needsValue || script._site == ZK_AD_Interface::AD_AddCoin || script._site == ZK_AD_Interface::AD_AddCard;
  if (!known) {
    error = "no ad button for \"" + script._site + "\" (AddCoin, MoreCoin:N, AddCard, BossSkin:UID, UnlockTheme:TYPE, UnlockTail:ID)";
    return std::nullopt;
  }
  if (needsValue) {
    bool ok = ParseWhole(value, script._value);
    // A theme may be given by name as well as by number. The number is tried first, then the names
    // of types 1 to 8, and a match stores the type's number.
    if (!ok && script._site == ZK_AD_Interface::AD_UnlockTheme)
      for (int t = 1; t <= 8 && !ok; ++t)
        if (value == LevelTypeName(static_cast<ELevelType>(t))) script._value = t, ok = true;
    if (!ok) {
      error = script._site + " needs a value after a colon";
      return std::nullopt;
    }
  } else if (!value.empty()) {
    error = script._site + " takes no value";
    return std::nullopt;
  }
  return script;
}

// Each test applies to one site, so AddCoin and AddCard, which carry no value, pass straight
// through.
bool AdRequestScript::CheckAgainstTables(std::string& error) const {
  const auto& tables = *DataModule::DataModuleManager::instance();
  if (_site == ZK_AD_Interface::AD_MoreCoin && (_value < 0 || _value > kMaxMoreCoin)) {
    error = "MoreCoin multiplies the coins of one level: 0 to " + std::to_string(kMaxMoreCoin) + ", not " +
            std::to_string(_value);
    return false;
  }
  bool skinFound = false;
  // Compares the Uid in each row instead of looking the value up as a key.
  for (const auto& skin : tables.TableSkinData_Dictionary()) skinFound = skinFound || skin.Uid == _value;
  if (_site == ZK_AD_Interface::AD_BossSkin && !skinFound) {
    error = "BossSkin:" + std::to_string(_value) + ": no skin with that Uid (1.." +
            std::to_string(tables.TableSkinData_Dictionary().Count()) + ")";
    return false;
  }
  if (_site == ZK_AD_Interface::AD_UnlockTail && !tables.TableTrailingData_Dictionary().Contains(_value)) {
    error = "UnlockTail:" + std::to_string(_value) + ": no trail with that ID (1.." +
            std::to_string(tables.TableTrailingData_Dictionary().Count()) + ")";
    return false;
  }
  if (_site == ZK_AD_Interface::AD_UnlockTheme) {
    bool found = false;
    // One package of the type is enough, since the request names a type and not a single package.
    for (const auto& package : tables.TablePlotPackageData_Dictionary()) found = found || package.LevelType == _value;
    if (!found) {
      error = "UnlockTheme:" + std::to_string(_value) + ": no plot package of that type";
      return false;
    }
  }
  return true;
}

void AdRequestScript::BeginFrame(World& world) {
  // Fires on the first frame at or past the time: with 2.5, frames at 2.49 and 2.51 make the
  // request on the second. `_done` is set before the request, so later frames do not repeat it.
  if (_done || world.clock().time < _at) return;
  _done = true;
  Log::Info("ad button pressed: " + _site);
  ZK_AD_Logic* ads = ZK_AD_Logic::instance();
  if (_site == ZK_AD_Interface::AD_AddCoin) ads->AD_AddCoin();
  else if (_site == ZK_AD_Interface::AD_MoreCoin) ads->AD_MoreCoin(_value);
  else if (_site == ZK_AD_Interface::AD_AddCard) ads->AD_AddCard();
  else if (_site == ZK_AD_Interface::AD_BossSkin) ads->AD_BossSkin(_value);
  else if (_site == ZK_AD_Interface::AD_UnlockTheme) ads->AD_UnlockTheme(static_cast<ELevelType>(_value));
  else if (_site == ZK_AD_Interface::AD_UnlockTail) ads->AD_UnlockTrailing(_value);
}

}  // namespace tiptoe
