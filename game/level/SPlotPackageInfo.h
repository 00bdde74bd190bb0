#pragma once
// One plot package: a story level set of one level type, unlocked by main-line
// progress and rewarded ads, paying a reward once when completed.
#include <string>
#include <vector>

#include "game/data/SPlotPackageArchiveInfo.h"
#include "game/level/SLevelInfo.h"

namespace tiptoe {

class ZK_SceneManager;

struct SPlotPackageInfo {
  int _id = 0;
  /// The package's levels in play order.
  std::vector<SLevelInfo> _levelInfoList;
  /// Main-line level number from which it can be unlocked.
  int _unlockLevel = 0;
  /// Text ID of its name.
  int _nameID = 0;
  /// Sprite resource paths: "Image/Icon/Plot/" + icon, "Image/Icon/PlotBG/" + background.
  std::string _icon;
  std::string _plotBG;
  ELevelType _levelType = ELevelType::Normal;
  /// Items offered in its levels.
  bool _useGun = false;
  bool _useReducer = false;
  bool _usePotion = false;
  /// The completion reward as (ERewardType, value); turned into a reward when paid.
  int _rewardType = 0;
  int _rewardValue = 0;

  // The queries read the package's progress from the level catalogue.
  /// Rewarded ads still needed.
  int GetUnlockParem() const;
  bool IsUnlockParemCheck() const { return GetUnlockParem() <= 0; }
  /// The main line has reached the unlock level.
  bool IsLevelCheck() const;
  /// Every level was passed once.
  bool IsMaxLevel() const;
  /// Levels passed in this round over the level count.
  float GetTrailingProgress() const;
  /// "2/6" for two levels of six passed.
  std::string GetTrailingProgressString() const;

  int UnlockParam() const { return _unlockParam; }

 private:
  friend class ZK_SceneManager;
  /// Rewarded ads that unlock it.
  int _unlockParam = 0;
  /// The package's progress record (a zeroed one when the catalogue has none).
  const SPlotPackageArchiveInfo& Progress() const;
};

}  // namespace tiptoe
