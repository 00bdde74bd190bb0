#pragma once
// Everything the player has earned or set: the one record stored in the
// archive file. Fields in stored order. A sub-record, list or map that is empty
// (std::nullopt) is stored as a null reference and reads back empty, so an
// owner can tell "never created" from "created empty".
#include <map>
#include <optional>
#include <vector>

#include "game/data/SItemData.h"
#include "game/data/SLevelUnlockInfo.h"
#include "game/data/SNewbieGuideInfo.h"
#include "game/data/SPlotPackageArchiveInfo.h"
#include "game/data/SSignInData.h"
#include "game/data/SSkillArchiveInfo.h"
#include "game/data/SSkinArchiveInfo.h"
#include "game/data/STrailingArchiveInfo.h"
#include "game/types/ELanguage.h"
#include "game/types/ELevelType.h"

namespace tiptoe {

struct ArchivedData_Character {
  /// Minutes from 1970-01-01 00:00 local time to the creation of the archive (set at first start).
  double _recordMinute = 0;
  bool _isAudio = true;
  bool _isAudioBGM = true;
  /// The chosen language, an ELanguage value (set at first start).
  int _languageIndex = 0;
  ELanguage _textLanguageType = ELanguage::CN;
  bool _textPlotUnlocked = false;
  /// Runs started.
  int _gameNumber = 0;
  /// Main-line level number of the last first-play report.
  int _levelIndexData = 0;
  int _windowsADIdentifier = 0;
  /// Coins, never below 0 (a new archive gets the starting coins of the global table).
  int _moneyNumber = 0;
  bool _isVibrate = false;
  int _isRateUs = 0;
  std::optional<SNewbieGuideInfo> _guideInfo;
  std::optional<SLevelUnlockInfo> _levelUnlockInfo;
  std::optional<SItemData> _itemData;
  /// Keys held, 0..3.
  int _keyNumber = 0;
  /// Chest rooms entered so far.
  int _openRewardNumber = 0;
  std::optional<SSkinArchiveInfo> _skinArchiveInfo;
  std::optional<STrailingArchiveInfo> _TrailingArchiveInfo;
  /// One entry per skill table row, in row order.
  std::optional<std::vector<SSkillArchiveInfo>> _skillArchiveInfoList;
  /// One entry per plot package.
  std::optional<std::map<ELevelType, SPlotPackageArchiveInfo>> _plotPackageArchiveInfoDic;
  std::optional<SSignInData> _signInData;
  /// Uids of the tasks whose reward was taken.
  std::optional<std::vector<int>> _taskUidList;

  friend bool operator==(const ArchivedData_Character&, const ArchivedData_Character&) = default;
};

}  // namespace tiptoe
