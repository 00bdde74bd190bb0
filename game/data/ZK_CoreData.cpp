/*
 * Loads the archive into memory once, then takes changes through setters that bound or replace one
 * part of it and mark it dirty. LoadArchivedData must run before the first save, since it gives
 * the file accessor its path and decides whether writing is blocked. The global row is fetched
 * before the file because a first start takes its coins from it. RealSaveData is the one place
 * here that writes to disk; the setters touch memory, the audio player, the UI or the event bus.
 */
#include "game/data/ZK_CoreData.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/DataModule/GameDataTable.h"
#include "game/audio/ZK_AudioPlayback.h"
#include "game/core/EventParam.h"
#include "game/core/GameScreens.h"
#include "game/core/ZK_Game.h"
#include "game/core/ZK_GameEvent.h"
#include "game/core/ZK_Time.h"
#include "game/core/ZK_Tools.h"
#include "game/services/EAnalyticsType.h"
#include "game/services/ZK_Analytics_Logic.h"

namespace tiptoe {

namespace {

/// a + b without wrapping: coins held near the int limit stay at the limit.
int AddClamped(int a, int b) {
  // The sum is formed in 64 bits because int overflow is undefined: 2147483600 + 100 gives
  // 2147483700, which is then cut to 2147483647.
  int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

// EN and ES serve as the lowest and highest valid index, both included, so a language placed
// outside that range would be refused at load.
bool IsLanguage(int index) {
  return index >= static_cast<int>(ELanguage::EN) && index <= static_cast<int>(ELanguage::ES);
}

}  // namespace

// _globalData is static and would otherwise outlive the instance, so it is emptied by hand.
ZK_CoreData::~ZK_CoreData() {
  // The tuning row belongs to the loaded archive owner; a reset forgets both.
  _globalData = DataModule::TableGlobalVariableData{};
}

void ZK_CoreData::LoadArchivedData() {
  // The row is copied, so later reads of _globalData do not go back to the table.
  if (const DataModule::TableGlobalVariableData* row = GameDataTable::GetTableGlobalVariableData(1)) {
    _globalData = *row;
  } else {
    Log::Error("~~~TableGlobalVariable has no row 1: the archive runs without its global tuning");
  }

  // Set before the file is read, so it is true after a first start or a failed read as well.
  _isLoaded = true;
  _fileReadWirte_Character.Init(Platform::DataDir().string() + "/" + kArchiveFileName);
  if (std::optional<ArchivedData_Character> stored = _fileReadWirte_Character.Read()) {
    _archivedData = std::move(*stored);
    int index = _archivedData._languageIndex;
    if (!IsLanguage(index)) {
      // Every text lookup indexes by the language; an unknown one would find nothing.
      Log::Warning("~~~Archive language " + std::to_string(index) + " is unknown; English is used");
      index = static_cast<int>(ELanguage::EN);
    }
    // SetLanguage also marks the archive dirty, so a replaced index reaches the file with the next
    // save, and a load is followed by one write even when nothing else changed.
    SetLanguage(static_cast<ELanguage>(index));
    return;
  }

  // A file that is there but could not be read may still hold a player's
  // progress: play a fresh game in memory and never save over it.
  if (_fileReadWirte_Character.lastFault() == ZK_FileReadWirte::ReadFault::Unavailable) _saveBlocked = true;

  // First start (no file, an empty one, or one that did not read).
  _archivedData._moneyNumber = _globalData.MoneyNumber;
  // This also marks the new archive dirty, so it is written at the next RealSaveData unless saving
  // is blocked.
  RecordMinute();
  _isFirstGame = true;
  ZK_Tools::SetLanguage();
  ZK_Analytics_Logic::instance()->SendLogEvent(EAnalyticsType::NewUser, 0);
}

void ZK_CoreData::RealSaveData() {
  if (!_isSave) return;
  if (_saveBlocked) {
    // Dropping the flag lets later calls leave at the first test until something changes again.
    _isSave = false;
    return;
  }
  // After a failure the next 40 calls only count down and the 41st writes. Changes made meanwhile
  // do not shorten the wait, and the write then stores the newest state.
  if (_saveRetryWait > 0) {
    --_saveRetryWait;
    return;
  }
  std::string failure;
  if (_fileReadWirte_Character.Wirte(_archivedData, &failure)) {
    _isSave = false;
    if (_saveFailing) Log::Info("~~~Archive saved again: " + _fileReadWirte_Character.path());
    _saveFailing = false;
  } else {
    // A read-only or full folder fails the same way every second: say it once.
    if (!_saveFailing) Log::Error("~~~Archive not saved: " + failure + " (retrying every second)");
    _saveFailing = true;
    _saveRetryWait = kSaveRetryFrames;
  }
}

void ZK_CoreData::ClearData_Character() {
  // This resets the sub-records too. The language survives because _language is kept outside the
  // archive and copied back below.
  _archivedData = ArchivedData_Character{};
  _archivedData._moneyNumber = _globalData.MoneyNumber;
  _archivedData._languageIndex = static_cast<int>(_language);
  RecordMinute();
  SaveData();
}

void ZK_CoreData::DoUpdate(float dt) {
  // Without a game object, or in any state but Playing, the run's clock stands still.
  const ZK_Game* game = ZK_Game::existing();
  if (game && game->GameState() == EGameState::Playing) {
    _curGameData._gameTime += dt;
  }
}

void ZK_CoreData::StartNewGame() {
  _archivedData._gameNumber = AddClamped(_archivedData._gameNumber, 1);
  SaveData();
  _curGameData = SCurrentGameData{};
}

void ZK_CoreData::SetMoneyNumber(int value) {
  _archivedData._moneyNumber = std::max(value, 0);
  SaveData();
}

// Spending 50 from a balance of 30 leaves 0, and the shortfall is not reported, so a caller that
// needs the full price must compare it with MoneyNumber first.
void ZK_CoreData::AddMoneyNumber(int value, bool isDelay) {
  SetMoneyNumber(AddClamped(MoneyNumber(), value));
  GameScreens::Get().RefreshShowMoneyText(isDelay);
}

// Only the balance is floored at 0; the run's total is bounded by the int range alone.
void ZK_CoreData::AddGold(int goldNum) {
  SetMoneyNumber(AddClamped(MoneyNumber(), goldNum));
  _curGameData._goldNum = AddClamped(_curGameData._goldNum, goldNum);
}

void ZK_CoreData::SetCardNumber(int value) {
  _archivedData._keyNumber = std::clamp(value, 0, kMaxCardNumber);
  SaveData();
}

void ZK_CoreData::SetOpenRewardNumber(int value) {
  _archivedData._openRewardNumber = std::max(value, 0);
  SaveData();
}

void ZK_CoreData::SetAudioOn(bool value) {
  _archivedData._isAudio = value;
  // Before the audio player exists there is nothing to switch; it takes the stored switch when it starts.
  if (ZK_AudioPlayback* audio = ZK_AudioPlayback::existing()) audio->AudioOnOff(value);
  SaveData();
}

void ZK_CoreData::SetBGMAudioOn(bool value) {
  _archivedData._isAudioBGM = value;
  if (ZK_AudioPlayback* audio = ZK_AudioPlayback::existing()) audio->BGMOnOff(value, true);
  SaveData();
}

void ZK_CoreData::SetIsVibrate(bool value) {
  if (_archivedData._isVibrate == value) return;
  _archivedData._isVibrate = value;
  SaveData();
}

void ZK_CoreData::SetLanguage(ELanguage value) {
  _language = value;
  _archivedData._languageIndex = static_cast<int>(value);
  SaveData();
  // Sent last, so a listener that asks for Language() gets the new value. It is sent even when the
  // language stays the same.
  ZK_GameEvent::instance()->SendEvent(EEventID::EID_ChangeLanguage, std::make_shared<EventParamOf<ELanguage>>(value));
}

void ZK_CoreData::RecordMinute() {
  _archivedData._recordMinute = ZK_Time::instance()->CalculateMinute();
  SaveData();
}

void ZK_CoreData::RefreshRateUsIndex(int index) {
  _archivedData._isRateUs = index;
  SaveData();
}

void ZK_CoreData::RefreshNewbieGuide(const SNewbieGuideInfo& info) {
  _archivedData._guideInfo = info;
  SaveData();
}

void ZK_CoreData::RefreshSceneUnlockData(const SLevelUnlockInfo& info) {
  _archivedData._levelUnlockInfo = info;
  SaveData();
}

void ZK_CoreData::RefreshSkinInfo(const SSkinArchiveInfo& info) {
  _archivedData._skinArchiveInfo = info;
  SaveData();
}

void ZK_CoreData::RefreshTrailingInfo(const STrailingArchiveInfo& info) {
  _archivedData._TrailingArchiveInfo = info;
  SaveData();
}

void ZK_CoreData::RefreshItemData(const SItemData& data) {
  _archivedData._itemData = data;
  SaveData();
}

// The whole map is replaced, so an entry absent from `dic` is gone from the archive; callers hand
// over the complete set.
void ZK_CoreData::RefreshplotPackageData(const std::map<ELevelType, SPlotPackageArchiveInfo>& dic) {
  _archivedData._plotPackageArchiveInfoDic = dic;
  SaveData();
}

void ZK_CoreData::RefreshLevelData(int levelIndex) {
  _archivedData._levelIndexData = levelIndex;
  SaveData();
}

}  // namespace tiptoe
