#pragma once
// Analytics event types; the name of the value is what is sent.
#include <string>

#include "game/types/ELevelType.h"

namespace tiptoe {

enum class EAnalyticsType : int {
  LevelUser = 0,
  LevelPlay = 1,
  LevelDeath = 2,
  UnlockSkin = 3,
  AddProp = 4,
  ADImpression = 5,
  ADReward = 6,
  ADGameEnd = 7,
  ADGameEndSuccess = 8,
  ADGameEndFailure = 9,
  NewUser = 10,
  Playing = 11,
  GameEndPlaySuccess = 12,
  GameEndPlayFailure = 13,
  PageView = 14,
  ThemeUser = 15,
};

/// "LevelUser", "ADImpression", ...; the number in decimal for a value outside the list.
std::string AnalyticsTypeName(EAnalyticsType type);
/// "Normal", "Space", ...: the level type's name as the analytics events carry it.
std::string LevelTypeName(ELevelType type);

}  // namespace tiptoe
