/*
 * Maps enum values to names by position, so each table must keep the order of its enum, and a new
 * value needs its name at the same index.
 */
#include "game/services/EAnalyticsType.h"

#include <array>
#include <string_view>

namespace tiptoe {

std::string AnalyticsTypeName(EAnalyticsType type) {
  static constexpr std::array<std::string_view, 16> kNames = {
      "LevelUser",  "LevelPlay",        "LevelDeath",       "UnlockSkin", "AddProp", "ADImpression",
      "ADReward",   "ADGameEnd",        "ADGameEndSuccess", "ADGameEndFailure", "NewUser", "Playing",
      "GameEndPlaySuccess", "GameEndPlayFailure", "PageView", "ThemeUser"};
  // A negative value turns into a huge index here, so the one upper bound check catches both ends:
  // 16 gives "16" and -1 gives "-1".
  auto i = static_cast<size_t>(type);
  return i < kNames.size() ? std::string(kNames[i]) : std::to_string(static_cast<int>(type));
}

std::string LevelTypeName(ELevelType type) {
  static constexpr std::array<std::string_view, 9> kNames = {"Normal", "Space", "Football", "Mirror", "Hard",
                                                             "Glass",  "Dark",  "Kill",     "Small"};
  auto i = static_cast<size_t>(type);
  return i < kNames.size() ? std::string(kNames[i]) : std::to_string(static_cast<int>(type));
}

}  // namespace tiptoe
