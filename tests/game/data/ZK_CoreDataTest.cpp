// The archive owner over the game's real tables and a temporary data folder:
// first start, reload, the bounds of coins and keys, and when it writes.
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/DataModule/GameDataTable.h"
#include "game/audio/ZK_AudioPlayback.h"
#include "game/core/ZK_Game.h"
#include "tests/game/DataModule/TableRoot.h"
#include "game/core/ZK_GameEvent.h"
#include "game/core/ZK_Time.h"
#include "game/core/ZK_Tools.h"
#include "game/data/ArchiveCodec.h"
#include "game/data/ZK_CoreData.h"
#include "tests/game/data/ArchiveTestData.h"
#include "tests/game/services/ScriptedBridge.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RecordingScreens.h"

namespace tiptoe::test {
namespace {

namespace fs = std::filesystem;

// Fixture for the tests below. A test puts a file in place if it needs one, loads the archive
// through ZK_CoreData, and calls RealSaveData() itself where a frame would end. Language events,
// native calls and screen refreshes are recorded for the checks.
class CoreDataTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ZK_Time::instance()->Init();
    // Registered before a test loads the archive, so the language event sent for that load is not
    // missed.
    ZK_GameEvent::instance()->RegisterEvent(EEventID::EID_ChangeLanguage, EventCallBack([this](const EventParam* p) {
                                              languageEvents.push_back(p->As<ELanguage>());
                                            }));
    bridge = InstallScriptedBridge();
    screens.Register();
  }
  /// The analytics events the native side received, in order.
  std::vector<NativeCall> Analytics() const { return bridge->Calls("logEvent"); }

  fs::path ArchivePath() const { return dataDir() / "CharacterData"; }
  // Replaces what is there; an empty vector leaves a file of zero bytes. The stream closes on
  // return, so the data is on disk before a test loads it.
  void PutArchive(const std::vector<uint8_t>& bytes) const {
    std::ofstream out(ArchivePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Reads through a file object of its own, so the checks see what is on disk and not what
  // ZK_CoreData holds in memory. A failed read is recorded as a test failure and gives a default
  // archive, so the test can go on.
  ArchivedData_Character StoredArchive() const {
    ZK_FileReadWirte file;
    file.Init(ArchivePath().string());
    auto back = file.Read();
    EXPECT_TRUE(back.has_value());
    return back.value_or(ArchivedData_Character{});
  }
  /// Loads the archive, then runs one frame the way the game loop ends it.
  ZK_CoreData& LoadAndRunFrame() {
    ZK_CoreData& core = *ZK_CoreData::instance();
    core.LoadArchivedData();
    Step();
    // Step() does not save: the reload test finds _isSave still set after three steps. The save
    // therefore has to be called here.
    core.RealSaveData();
    return core;
  }
  // Taken from the table, so the coin checks follow the game's data and not a number fixed here.
  static int StartingCoins() { return GameDataTable::GetTableGlobalVariableData(1)->MoneyNumber; }

  TableRoot tables{""};
  std::vector<ELanguage> languageEvents;
  std::shared_ptr<ScriptedBridge> bridge;
  RecordingScreens screens;
};

TEST_F(CoreDataTest, FirstStartMakesTheArchiveAndWritesItAtTheEndOfTheFirstFrame) {
  // Set before the load, because a first start takes its language from the device.
  Platform::SetDeviceLanguage(SystemLanguage::German);
  LogCapture log;
  ZK_CoreData& core = *ZK_CoreData::instance();
  core.LoadArchivedData();

  // With a starting sum of 0, a balance that was never filled in would pass the coin check below.
  ASSERT_GT(StartingCoins(), 0);
  EXPECT_TRUE(core._isFirstGame);
  EXPECT_EQ(ZK_CoreData::_globalData.MoneyBoxPrice, GameDataTable::GetTableGlobalVariableData(1)->MoneyBoxPrice);
  EXPECT_EQ(core.MoneyNumber(), StartingCoins());
  EXPECT_TRUE(core.AudioOn());
  EXPECT_TRUE(core.BGMAudioOn());
  EXPECT_FALSE(core.IsVibrate());
  EXPECT_EQ(core.CardNumber(), 0);
  EXPECT_EQ(core.Language(), ELanguage::DE);
  EXPECT_EQ(core._archivedData._languageIndex, static_cast<int>(ELanguage::DE));
  // Holds as long as the game clock does not move between the load and this line, so it stays
  // ahead of Step().
  EXPECT_DOUBLE_EQ(core._archivedData._recordMinute, ZK_Time::instance()->CalculateMinute());
  // Counted from 1970, 29,000,000 minutes are about 55.1 years, which puts the bound early in
  // 2025.
  EXPECT_GT(core._archivedData._recordMinute, 29000000.0);  // 2026, not the epoch
  EXPECT_EQ(Analytics(), (std::vector<NativeCall>{{"logEvent", {"s:0", "s:NewUser"}}}));
  EXPECT_FALSE(core._archivedData._skinArchiveInfo.has_value());  // owners create their own
  // Having no archive yet is a normal start and must not be logged as an error.
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

  // Nothing is on disk until the frame ends (the read left an empty file).
  EXPECT_EQ(fs::file_size(ArchivePath()), 0u);
  EXPECT_TRUE(core._isSave);
  Step();
  // Read after the step, so the test accepts the event from the load or from the frame, but only
  // once.
  EXPECT_EQ(languageEvents, std::vector<ELanguage>{ELanguage::DE});
  core.RealSaveData();
  // A successful write clears the mark, so the next frame has nothing to save.
  EXPECT_FALSE(core._isSave);
  EXPECT_TRUE(StoredArchive() == core._archivedData);
}

TEST_F(CoreDataTest, DeviceLanguageChoosesTheArchiveLanguage) {
  // Device languages the game has no archive language for, such as Russian, end up as English.
  const std::vector<std::pair<SystemLanguage, ELanguage>> cases = {
      {SystemLanguage::Chinese, ELanguage::CN},
      {SystemLanguage::ChineseSimplified, ELanguage::CN},
      {SystemLanguage::ChineseTraditional, ELanguage::HK},
      {SystemLanguage::Japanese, ELanguage::JA},
      {SystemLanguage::Korean, ELanguage::KO},
      {SystemLanguage::French, ELanguage::FR},
      {SystemLanguage::German, ELanguage::DE},
      {SystemLanguage::Italian, ELanguage::IT},
      {SystemLanguage::Portuguese, ELanguage::PT},
      {SystemLanguage::Spanish, ELanguage::ES},
      {SystemLanguage::English, ELanguage::EN},
      {SystemLanguage::Russian, ELanguage::EN},
      {SystemLanguage::Unknown, ELanguage::EN},
      {SystemLanguage::Other, ELanguage::EN},
  };
  ZK_CoreData& core = *ZK_CoreData::instance();
  for (const auto& [device, expected] : cases) {
    // Starts from a language other than the expected one, or a row could pass on what the last row
    // left: the second CN row would succeed even if nothing was set. KO serves as the start, and
    // EN for the Korean row.
    core.SetLanguage(ELanguage::KO == expected ? ELanguage::EN : ELanguage::KO);
    Platform::SetDeviceLanguage(device);
    ZK_Tools::SetLanguage();
    EXPECT_EQ(core.Language(), expected) << static_cast<int>(device);
    EXPECT_EQ(core._archivedData._languageIndex, static_cast<int>(expected));
  }
}

// The parameter is true for a file with garbage in it and false for an empty one.
class CoreDataBadFileTest : public CoreDataTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CoreDataBadFileTest, EmptyOrUnreadableFileIsAFirstStart) {
  const bool garbage = GetParam();
  std::vector<uint8_t> bytes;
  if (garbage) bytes = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0x13};
  PutArchive(bytes);
  LogCapture log;
  ZK_CoreData& core = LoadAndRunFrame();
  EXPECT_TRUE(core._isFirstGame);
  EXPECT_EQ(core.MoneyNumber(), StartingCoins());
  EXPECT_EQ(Analytics().size(), 1u);
  // Only garbage is logged; an empty file counts as a quiet first start, since a read can leave
  // one behind.
  EXPECT_EQ(log.Count("~~~读取文件:"), garbage ? 1u : 0u);
  // For garbage a CharacterData.unreadable appears beside the archive; an empty file has nothing
  // worth keeping.
  EXPECT_EQ(fs::exists(dataDir() / "CharacterData.unreadable"), garbage);
  // In both cases saving goes on at the usual path, unlike when the archive cannot be read at all
  // (AnUnreadableArchiveIsNeverSavedOver).
  EXPECT_TRUE(StoredArchive() == core._archivedData);
}

// Bool() runs the test with false and true; the lambda names the runs Empty and Garbage.
INSTANTIATE_TEST_SUITE_P(EmptyAndGarbage, CoreDataBadFileTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Garbage" : "Empty"); });

TEST_F(CoreDataTest, ReloadRestoresTheArchiveAndSendsTheLanguageOnce) {
  ArchivedData_Character stored = FullArchive();  // language ES
  PutArchive(ArchiveCodec::Encode(stored));
  Platform::SetDeviceLanguage(SystemLanguage::Japanese);  // must not matter now

  ZK_CoreData& core = *ZK_CoreData::instance();
  core.LoadArchivedData();
  EXPECT_FALSE(core._isFirstGame);
  EXPECT_TRUE(core._archivedData == stored);
  EXPECT_EQ(core.Language(), ELanguage::ES);
  // The NewUser event belongs to a first start and must not be sent for a returning player.
  EXPECT_TRUE(Analytics().empty());
  // Several frames, so an event sent again in each frame would show up as extra entries.
  Step(3);
  EXPECT_EQ(languageEvents, std::vector<ELanguage>{ELanguage::ES});
  // Setting the language marked the archive; it is written back unchanged.
  EXPECT_TRUE(core._isSave);
  core.RealSaveData();
  EXPECT_TRUE(StoredArchive() == stored);
}

TEST_F(CoreDataTest, UnknownStoredLanguageFallsBackToEnglish) {
  ArchivedData_Character stored = FullArchive();
  stored._languageIndex = 42;
  PutArchive(ArchiveCodec::Encode(stored));
  LogCapture log;
  ZK_CoreData& core = LoadAndRunFrame();
  EXPECT_EQ(core.Language(), ELanguage::EN);
  // The corrected index goes to disk too, so the next start no longer finds 42.
  EXPECT_EQ(StoredArchive()._languageIndex, 0);
  EXPECT_TRUE(log.Contains("~~~Archive language 42 is unknown"));
}

TEST_F(CoreDataTest, CoinsKeysAndChestRoomsStayInBounds) {
  ZK_CoreData& core = *ZK_CoreData::instance();

  // The lambdas capture nothing, so they convert to plain function pointers and get the core as an
  // argument.
  struct Case {
    const char* what;
    void (*change)(ZK_CoreData&);
    int (*read)(const ZK_CoreData&);
    int expected;
  };
  const Case cases[] = {
      {"keys above three", [](ZK_CoreData& c) { c.SetCardNumber(5); },
       [](const ZK_CoreData& c) { return c.CardNumber(); }, 3},
      {"keys below zero", [](ZK_CoreData& c) { c.SetCardNumber(-1); },
       [](const ZK_CoreData& c) { return c.CardNumber(); }, 0},
      {"keys in range", [](ZK_CoreData& c) { c.SetCardNumber(2); }, [](const ZK_CoreData& c) { return c.CardNumber(); },
       2},
      {"spend beyond the balance",
       [](ZK_CoreData& c) {
         // 30 - 50 would be -20; the balance stops at 0.
         c.SetMoneyNumber(30);
         c.AddMoneyNumber(-50, true);
       },
       [](const ZK_CoreData& c) { return c.MoneyNumber(); }, 0},
      {"negative balance set", [](ZK_CoreData& c) { c.SetMoneyNumber(-7); },
       [](const ZK_CoreData& c) { return c.MoneyNumber(); }, 0},
      {"coins near the limit",
       [](ZK_CoreData& c) {
         // INT_MAX - 5 + 100 does not fit in an int, so the sum has to be limited without
         // overflowing first.
         c.SetMoneyNumber(INT_MAX - 5);
         c.AddMoneyNumber(100);
       },
       [](const ZK_CoreData& c) { return c.MoneyNumber(); }, INT_MAX},
      {"chest rooms below zero", [](ZK_CoreData& c) { c.SetOpenRewardNumber(-2); },
       [](const ZK_CoreData& c) { return c.OpenRewardNumber(); }, 0},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so the check below proves that this row's change marked the archive,
    // even where the value was cut to a bound.
    core._isSave = false;
    c.change(core);
    EXPECT_EQ(c.read(core), c.expected) << c.what;
    EXPECT_TRUE(core._isSave) << c.what;
  }
  // The table calls AddMoneyNumber() twice, which matches the two refreshes: the call with true
  // asks for the delayed one, the other for one now. The three SetMoneyNumber() calls add none.
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"refreshShowMoneyText delayed", "refreshShowMoneyText now"}));

  // Coins picked up in a level count for the run too, and ask for no refresh.
  core.SetMoneyNumber(10);
  core.AddGold(25);
  EXPECT_EQ(core.MoneyNumber(), 35);
  EXPECT_EQ(core._curGameData._goldNum, 25);
  // Still the two calls from the table above, so neither SetMoneyNumber() nor AddGold() asked for
  // a refresh.
  EXPECT_EQ(screens.calls.size(), 2u);
}

TEST_F(CoreDataTest, OneWritePerDirtyFrameAndNoneForACleanOne) {
  ZK_CoreData& core = LoadAndRunFrame();
  ASSERT_TRUE(fs::exists(ArchivePath()));

  // A clean frame writes nothing: the removed file stays away.
  fs::remove(ArchivePath());
  core.RealSaveData();
  EXPECT_FALSE(fs::exists(ArchivePath()));

  // Three changes in one frame, one write holding all three.
  core.AddMoneyNumber(5);
  core.SetCardNumber(1);
  core.SetIsVibrate(true);
  core.RealSaveData();
  // Read before the file is removed again below.
  ArchivedData_Character stored = StoredArchive();
  EXPECT_EQ(stored._moneyNumber, StartingCoins() + 5);
  EXPECT_EQ(stored._keyNumber, 1);
  EXPECT_TRUE(stored._isVibrate);
  fs::remove(ArchivePath());
  core.RealSaveData();
  EXPECT_FALSE(fs::exists(ArchivePath()));

  // Vibration set to what it already is changes nothing.
  core.SetIsVibrate(true);
  // The setter leaves the mark alone when the value stays the same, which spares a write.
  EXPECT_FALSE(core._isSave);
}

// An archive that is there but cannot be read is never replaced: the run plays
// a fresh game in memory and writes nothing.
TEST_F(CoreDataTest, AnUnreadableArchiveIsNeverSavedOver) {
  // A folder at the archive's path is something that exists but cannot be read as a file.
  fs::create_directory(ArchivePath());
  fs::path inside = ArchivePath() / "keep";
  // This file would be lost if the code cleared the path to make room for a new archive.
  std::ofstream(inside) << "x";
  LogCapture log;
  ZK_CoreData& core = LoadAndRunFrame();
  EXPECT_TRUE(core.SaveBlocked());
  EXPECT_EQ(core.MoneyNumber(), StartingCoins());
  core.SetCardNumber(2);
  core.RealSaveData();
  // While saving is blocked the mark is dropped, not kept for a retry, so no failed write is
  // logged either.
  EXPECT_FALSE(core._isSave);
  EXPECT_TRUE(fs::is_directory(ArchivePath()));
  EXPECT_TRUE(fs::exists(inside));
  // Unlike a garbage file, what stands at the path is not moved or copied aside.
  EXPECT_FALSE(fs::exists(dataDir() / "CharacterData.unreadable"));
  EXPECT_EQ(log.Count("~~~Archive not saved"), 0u);
}

TEST_F(CoreDataTest, FailedWriteKeepsTheChangesAndRetriesLater) {
  ZK_CoreData& core = LoadAndRunFrame();
  std::string goodPath = core._fileReadWirte_Character.path();
  // The parent folder does not exist, so each write to this path fails.
  core._fileReadWirte_Character.Init((dataDir() / "missing-folder" / "CharacterData").string());
  core.SetCardNumber(2);

  LogCapture log;
  core.RealSaveData();
  // The mark outlives the failed write; without it the new key number would never reach the disk.
  EXPECT_TRUE(core._isSave);
  EXPECT_EQ(log.Count("~~~Archive not saved"), 1u);
  // Retried a second later, and a second after that, without a word more.
  for (int i = 0; i < 3 * (ZK_CoreData::kSaveRetryFrames + 1); ++i) core.RealSaveData();
  EXPECT_TRUE(core._isSave);
  // Only the first failure is logged. The loop makes 3 * (kSaveRetryFrames + 1) calls, enough for
  // several retries that must stay silent.
  EXPECT_EQ(log.Count("~~~Archive not saved"), 1u);

  core._fileReadWirte_Character.Init(goodPath);
  // The wait is counted in calls of RealSaveData(), not in clock time. i <= kSaveRetryFrames gives
  // kSaveRetryFrames + 1 calls, so at least one retry falls inside the loop wherever the countdown
  // stands.
  for (int i = 0; i <= ZK_CoreData::kSaveRetryFrames; ++i) core.RealSaveData();
  EXPECT_FALSE(core._isSave);
  EXPECT_EQ(StoredArchive()._keyNumber, 2);
  EXPECT_EQ(log.Count("~~~Archive saved again"), 1u);
  core.SetCardNumber(3);
  core.RealSaveData();
  // The message marks the recovery after a failure; an ordinary save later on does not repeat it.
  EXPECT_EQ(log.Count("~~~Archive saved again"), 1u);
}

TEST_F(CoreDataTest, SettingsReachTheAudioPlayer) {
  // Before the audio player exists the switches are only stored; it takes them when it starts.
  ZK_CoreData& core = *ZK_CoreData::instance();
  core.SetAudioOn(false);
  // existing() only looks, while instance() creates the player, so the order of these two lines
  // matters.
  EXPECT_EQ(ZK_AudioPlayback::existing(), nullptr);
  ZK_AudioPlayback* player = ZK_AudioPlayback::instance();
  player->Init();
  ASSERT_TRUE(player->_audioObject->activeSelf());
  // The stored switch is already false, yet the call still has to reach the player. SetAudioOn()
  // must not return early on an unchanged value the way SetIsVibrate() does.
  core.SetAudioOn(false);
  EXPECT_FALSE(player->_audioObject->activeSelf()) << "the effects' parent is switched off";
  core.SetAudioOn(true);
  EXPECT_TRUE(player->_audioObject->activeSelf());
  core.SetAudioOn(false);
  core.SetBGMAudioOn(false);  // no music playing yet: nothing to switch (ZK_AudioPlaybackTest plays some)
  core.SetBGMAudioOn(true);
  EXPECT_FALSE(core.AudioOn());
  EXPECT_TRUE(core.BGMAudioOn());
  EXPECT_TRUE(core._isSave);
}

TEST_F(CoreDataTest, RunsHandBacksAndClearing) {
  ZK_CoreData& core = LoadAndRunFrame();
  // Play time counts by the game's own state.
  ZK_Game* game = ZK_Game::instance();
  game->_gameState = EGameState::GameMain;

  // Leaves coins and a revive in the run's data, so the reset by StartNewGame() has something to
  // clear.
  core.AddGold(7);
  core._curGameData._reviveNum = 1;
  core.DoUpdate(0.5f);
  EXPECT_EQ(core._curGameData._gameTime, 0);  // not playing
  // Counts the game in the archive (0 becomes 1) and sets the run's data back to its defaults.
  core.StartNewGame();
  EXPECT_EQ(core._archivedData._gameNumber, 1);
  EXPECT_TRUE(core._curGameData == SCurrentGameData{});
  game->_gameState = EGameState::Playing;
  core.DoUpdate(0.5f);
  core.DoUpdate(0.25f);
  EXPECT_FLOAT_EQ(core._curGameData._gameTime, 0.75f);

  // Each hand-back lands in the archive on disk after the frame.
  const ArchivedData_Character full = FullArchive();
  // The dereferences need FullArchive() to have each of these sub-records present.
  core.RefreshNewbieGuide(*full._guideInfo);
  core.RefreshSceneUnlockData(*full._levelUnlockInfo);
  core.RefreshSkinInfo(*full._skinArchiveInfo);
  core.RefreshTrailingInfo(*full._TrailingArchiveInfo);
  core.RefreshItemData(*full._itemData);
  core.RefreshplotPackageData(*full._plotPackageArchiveInfoDic);
  core.RefreshLevelData(33);
  // A negative value is kept as it is here, unlike coins and keys, which stop at 0.
  core.RefreshRateUsIndex(-1);
  // One save writes all the hand-backs above.
  core.RealSaveData();
  ArchivedData_Character stored = StoredArchive();
  EXPECT_TRUE(stored._guideInfo == full._guideInfo);
  EXPECT_TRUE(stored._levelUnlockInfo == full._levelUnlockInfo);
  EXPECT_TRUE(stored._skinArchiveInfo == full._skinArchiveInfo);
  EXPECT_TRUE(stored._TrailingArchiveInfo == full._TrailingArchiveInfo);
  EXPECT_TRUE(stored._itemData == full._itemData);
  EXPECT_TRUE(stored._plotPackageArchiveInfoDic == full._plotPackageArchiveInfoDic);
  EXPECT_EQ(stored._levelIndexData, 33);
  EXPECT_EQ(stored._isRateUs, -1);

  // The debug console's clear: a new archive that keeps the chosen language.
  core.SetLanguage(ELanguage::FR);
  // Clearing also marks the archive, so the save below writes the new one over the old.
  core.ClearData_Character();
  core.RealSaveData();
  stored = StoredArchive();
  EXPECT_FALSE(stored._skinArchiveInfo.has_value());
  EXPECT_EQ(stored._gameNumber, 0);
  // AddGold(7) had raised the balance earlier, so this shows that the coins start over as well.
  EXPECT_EQ(stored._moneyNumber, StartingCoins());
  EXPECT_EQ(stored._languageIndex, static_cast<int>(ELanguage::FR));
  EXPECT_GT(stored._recordMinute, 0);
}

}  // namespace
}  // namespace tiptoe::test
