#pragma once
// One playable level: which floor to build and what it pays.
#include <string>

#include "game/types/ELevelType.h"

namespace tiptoe {

struct SLevelInfo {
  /// TableLevel row.
  int _id = 0;
  /// The floor's key-card pickups are shown.
  bool _isShowCard = false;
  /// Its money boxes are shown.
  bool _isShowMoneyBox = false;
  /// Resource path of the floor template ("Level/Formal/" + the table's file name).
  std::string _levelPrefab;
  /// Coins for passing it, before the gold bonus.
  int _moneyNumber = 0;
  /// The skill the level teaches; the tables do not fill it (an ESkillType value, 0 = none).
  int _skillType = 0;
  /// Normal for main-line levels, the package's type for plot levels.
  ELevelType _levelType = ELevelType::Normal;
};

}  // namespace tiptoe
