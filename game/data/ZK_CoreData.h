#pragma once
// Owner of the player's archive and of the run being played: loads the archive
// once at start-up, keeps coins, keys and settings within their bounds, and
// writes the archive at the end of any frame in which something changed.
//
// Every change only marks the archive dirty (SaveData); the frame loop calls
// RealSaveData once at the end of every frame, so many changes in one frame
// cost one write and a clean frame costs none.
//
// Sub-records (levels, items, skins, ...) belong to their systems: each takes
// its copy from _archivedData at its initialisation and hands it back through
// its Refresh... operation after a change, which stores it and marks dirty.
#include <map>
#include <string>

#include "game/DataModule/TableGlobalVariableData.h"
#include "game/core/Singleton.h"
#include "game/data/ArchivedData_Character.h"
#include "game/data/SCurrentGameData.h"
#include "game/data/ZK_FileReadWirte.h"
#include "game/types/ELanguage.h"
#include "game/types/ELevelType.h"

namespace tiptoe {

class ZK_CoreData : public Singleton<ZK_CoreData> {
 public:
  /// Name of the archive file in the application's private data folder.
  static constexpr const char* kArchiveFileName = "CharacterData";
  /// Most keys (key cards) a player can hold.
  static constexpr int kMaxCardNumber = 3;
  /// Frames to wait after a failed write before trying again (about one second),
  /// so a full disk is not retried, and logged, forty times a second.
  static constexpr int kSaveRetryFrames = 40;

  ~ZK_CoreData() override;

  // ---- loading and saving ----
  /// The start-up load, once, after the tables and the clock: row 1 of the
  /// global table, then the archive file; without a readable archive this is
  /// a first start (starting coins, creation minute, device language, NewUser).
  void LoadArchivedData();
  /// Marks the archive dirty.
  void SaveData() { _isSave = true; }
  /// Writes the archive when dirty and clears the flag. A failed write keeps
  /// the flag (nothing is lost) and is tried again kSaveRetryFrames calls later;
  /// the first failure is logged, then one line when a write works again.
  /// Never writes when the load found the file there but unreadable.
  void RealSaveData();
  /// Leaves the archive file untouched for the whole run: no load, no save.
  /// For a start whose tables did not load (it would save an empty game).
  void KeepArchiveUntouched() { _saveBlocked = true; _isSave = false; }
  /// True when this run will never write the archive.
  bool SaveBlocked() const { return _saveBlocked; }
  /// Replaces the archive by a new one (starting coins, the current language,
  /// creation minute now) and marks it dirty. For the debug console.
  void ClearData_Character();
  /// Per frame: counts play time of the run while the game is Playing.
  void DoUpdate(float dt);

  // ---- runs ----
  /// One more run started; a fresh, zeroed run record.
  void StartNewGame();

  // ---- coins, keys, chest rooms ----
  int MoneyNumber() const { return _archivedData._moneyNumber; }
  /// Stores `value`, a negative one as 0.
  void SetMoneyNumber(int value);
  /// Adds `value` (negative spends; the balance stops at 0) and asks the UI to
  /// show the new count; `isDelay` lets the shown number follow an effect.
  void AddMoneyNumber(int value, bool isDelay = false);
  /// Coins picked up in a level: the balance and the run's _goldNum, no UI refresh.
  void AddGold(int goldNum);
  int CardNumber() const { return _archivedData._keyNumber; }
  /// Stores `value` clamped to 0..kMaxCardNumber.
  void SetCardNumber(int value);
  int OpenRewardNumber() const { return _archivedData._openRewardNumber; }
  /// Stores `value`, a negative one as 0.
  void SetOpenRewardNumber(int value);

  // ---- settings ----
  bool AudioOn() const { return _archivedData._isAudio; }
  /// Stores the switch and turns sound effects on or off in the audio player.
  void SetAudioOn(bool value);
  bool BGMAudioOn() const { return _archivedData._isAudioBGM; }
  /// Stores the switch and turns the music on or off in the audio player.
  void SetBGMAudioOn(bool value);
  bool IsVibrate() const { return _archivedData._isVibrate; }
  /// Stores and marks dirty only when the value changes.
  void SetIsVibrate(bool value);
  ELanguage Language() const { return _language; }
  /// Stores the language (here and in the archive's _languageIndex), marks
  /// dirty and queues EID_ChangeLanguage with the ELanguage on the event bus.
  void SetLanguage(ELanguage value);
  /// Stores the current minute count of the game clock as the archive's creation time.
  void RecordMinute();
  void RefreshRateUsIndex(int index);

  // ---- sub-record hand-back: each stores a copy and marks dirty ----
  void RefreshNewbieGuide(const SNewbieGuideInfo& info);
  void RefreshSceneUnlockData(const SLevelUnlockInfo& info);
  void RefreshSkinInfo(const SSkinArchiveInfo& info);
  void RefreshTrailingInfo(const STrailingArchiveInfo& info);
  void RefreshItemData(const SItemData& data);
  void RefreshplotPackageData(const std::map<ELevelType, SPlotPackageArchiveInfo>& dic);
  /// Stores the main-line level number of the last first-play report.
  void RefreshLevelData(int levelIndex);

  /// Row 1 of TableGlobalVariable, fetched by LoadArchivedData.
  static inline DataModule::TableGlobalVariableData _globalData{};

  SCurrentGameData _curGameData;
  /// No archive was found at start: the first start on this device.
  bool _isFirstGame = false;
  /// LoadArchivedData has run: the stored language and switches are the player's.
  bool _isLoaded = false;
  /// Set when a run starts, cleared by the ad logic when a rewarded ad completes.
  bool _isADPlayer = false;
  /// Dirty: the archive has changes not yet written.
  bool _isSave = false;
  ArchivedData_Character _archivedData;
  ZK_FileReadWirte _fileReadWirte_Character;
  /// The current language; mirrors _archivedData._languageIndex.
  ELanguage _language = ELanguage::EN;

 private:
  friend class Singleton<ZK_CoreData>;
  ZK_CoreData() = default;

  int _saveRetryWait = 0;
  /// The archive file is there but could not be read, or the tables did not
  /// load: nothing this run holds may replace it, so nothing is written.
  bool _saveBlocked = false;
  /// The last write failed (logged once; the next success says so).
  bool _saveFailing = false;
};

}  // namespace tiptoe
