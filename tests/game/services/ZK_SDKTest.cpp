// The native SDK bridge: creation and its failure lines, the fallbacks without
// a bridge object, argument orders, and the level-start analytics.
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "game/services/ZK_Analytics_Logic.h"
#include "game/services/ZK_PushLogic.h"
#include "tests/game/services/ServicesFixture.h"

namespace tiptoe::test {
namespace {

using SdkTest = ServicesFixture;

// The order matters: the static getInstance supplies the object on which setContext is then called
// with the activity. Any further native call during creation would break the exact count of two.
TEST_F(SdkTest, CreationGetsTheInstanceAndHandsItTheActivity) {
  LogCapture log;
  ZK_SDK* sdk = RemakeSdk();
  EXPECT_TRUE(sdk->HasBridge());
  EXPECT_EQ(sdk->gameObject()->name(), "ZK_SDK");
  ASSERT_EQ(bridge->calls.size(), 2u);
  EXPECT_EQ(bridge->calls[0], (NativeCall{"static getInstance", {}}));
  EXPECT_EQ(bridge->calls[1], (NativeCall{"setContext", {"obj"}}));
  EXPECT_TRUE(log.Contains("~~~Andraid SDK Initializing"));
}

TEST_F(SdkTest, CreationFailuresAreLoggedAndLeaveTheGameRunningWithoutAds) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* line;
  };
  // The three cases fail at successive stages of creation: finding the class, getting the
  // instance, and handing over the context. Each must log exactly one error line, and creation
  // must still return normally.
  const std::vector<Case> cases = {
      {"no class", [] { NativeBridge::UnregisterClass(ServicesSettings::Get().nativeBridgeClass); },
       "~~~SDK Initialize Failure: _javaClass = null"},
      {"no instance", [this] { bridge->giveNoInstance = true; }, "~~~SDK Initialize Failure: _javaObject = null"},
      {"setContext raises", [this] { bridge->failing.insert("setContext"); },
       "~~~SDK Initialize Failure setContext refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs a fresh SDK, because the instance from the case before has already been
    // through creation. The singletons and the old world go before the new world is made.
    SingletonRegistry::ResetAll();
    world.reset();
    world = std::make_unique<World>();
    bridge = std::make_shared<ScriptedBridge>();
    NativeBridge::RegisterClass(ServicesSettings::Get().nativeBridgeClass, bridge);
    // Runs after the registration, since a case either removes that registration or changes the
    // new bridge; the lambdas read the bridge member at this point, not when the table was built.
    c.arrange();
    LogCapture log;
    ZK_SDK::instance();
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{c.line});
  }
}

// The missing bridge is reported as an available ad, yet asking for the coins pays nothing,
// because no completion ever arrives. The scripted bridge still exists in the fixture, so its
// empty call list proves that nothing got through.
TEST_F(SdkTest, WithoutABridgeObjectAdsAreReadyButNothingIsSentOrPaid) {
  NativeBridge::UnregisterClass(ServicesSettings::Get().nativeBridgeClass);
  ZK_SDK* sdk = RemakeSdk();
  ASSERT_FALSE(sdk->HasBridge());
  EXPECT_TRUE(sdk->IsAvailableAD("MoreCoin"));
  int coins = core().MoneyNumber();
  ads().AD_AddCoin();
  sdk->LogEvent("LevelPlay", "1");
  sdk->SetLevel(3);
  // Vibration is switched on so that the setting cannot be the reason why no native call is made.
  core().SetIsVibrate(true);
  ads().Vibrate(50, 1);
  // Gives a delayed payment five frames to show up before the coins are compared.
  Step(5);
  EXPECT_EQ(core().MoneyNumber(), coins);
  EXPECT_TRUE(bridge->calls.empty());
}

TEST_F(SdkTest, NativeCallsCarryTheirArgumentsInTheBridgeOrder) {
  ZK_SDK* sdk = ZK_SDK::instance();
  // Drops the two creation calls, so the list below can be compared whole.
  bridge->calls.clear();
  sdk->LogEvent("PageView", "Skin-Tail");
  sdk->DouyinEventAD("AddCoin", "gt_ad_button_show");
  sdk->SetLevel(11);
  ZK_Analytics_Logic::instance()->SendLogEvent(EAnalyticsType::UnlockSkin, 4);
  ZK_Analytics_Logic::instance()->SendLogEvent(EAnalyticsType::LevelDeath, std::string("7"));
  ZK_Analytics_Logic::instance()->SendLogEvent("ThemeUser-Glass", "2");
  // LogEvent takes the event name first but sends the value first, while the Douyin call keeps its
  // order. SetLevel adds one to the index, so 11 goes out as 12. An enum event is sent under its
  // enumerator's name and an integer value as text. The prefixes s: and i32: record the argument
  // type, so a number sent as the wrong type also fails.
  const std::vector<NativeCall> expected = {
      {"logEvent", {"s:Skin-Tail", "s:PageView"}},        {"logDouyinAdEvent", {"s:AddCoin", "s:gt_ad_button_show"}},
      {"setLevel", {"i32:12"}},                           {"logEvent", {"s:4", "s:UnlockSkin"}},
      {"logEvent", {"s:7", "s:LevelDeath"}},              {"logEvent", {"s:2", "s:ThemeUser-Glass"}},
  };
  EXPECT_EQ(bridge->calls, expected);
}

// SetLevel lets the native exception through, so its callers must be ready for it; the event, ad
// and vibration calls catch theirs.
TEST_F(SdkTest, AFailingSetLevelReachesItsCallerWhileOtherFailuresStayInside) {
  ZK_SDK* sdk = ZK_SDK::instance();
  bridge->failing = {"setLevel", "logEvent", "displayAd", "runShake"};
  EXPECT_THROW(sdk->SetLevel(0), NativeError);
  EXPECT_NO_THROW(sdk->LogEvent("LevelPlay", "1"));
  EXPECT_NO_THROW(sdk->DisplayAd("AddCard"));
  EXPECT_NO_THROW(sdk->Vibrate(50, 1));
}

TEST_F(SdkTest, AdCallbacksOnlyLogExceptTheCompletion) {
  // The messages are addressed to an object by name, so the SDK's object has to exist before they
  // are sent.
  ZK_SDK::instance();
  LogCapture log;
  const std::vector<std::pair<std::string, std::string>> callbacks = {
      {"onAdAvailable", "~~~onAdAvailable: x"}, {"onAdClicked", "~~~onAdClicked: x"},
      {"onAdClosed", "~~~onAdClosed: x"},       {"onAdImpressed", "~~~onAdImpressed: x"},
      {"onAdShowFailed", "~~~onAdShowFailed: x"}};
  for (const auto& [method, line] : callbacks) {
    EXPECT_TRUE(world->SendMessage("ZK_SDK", method, "x")) << method;
    EXPECT_TRUE(log.Contains(line)) << method;
  }
  // None of these callbacks may pass anything on to the game, or a click or a closed ad could
  // count as a finished one.
  EXPECT_TRUE(relays.empty());
}

TEST_F(SdkTest, TheFirstStartReportsANewUserAndTheNoticesScheduleTheReminder) {
  // The fixture's archive load was a first start.
  EXPECT_EQ(bridge->Calls("logEvent"), (std::vector<NativeCall>{{"logEvent", {"s:0", "s:NewUser"}}}));
  ZK_PushLogic::instance()->Init();
  EXPECT_TRUE(Notifications::Desktop()->Find(1));
}

// ---- level-start reporting ----

class LevelStartTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    scene();
    // The scene and the SDK are brought up before the clear, so native calls made during their
    // creation stay out of Events().
    ZK_SDK::instance();
    bridge->calls.clear();
  }
  // Takes a zero-based index; the report uses the level number, one higher.
  void StartMainLine(int index) {
    scene()._curLevelType = ELevelType::Normal;
    scene()._archiveInfo._curLevelIndex = index;
    ads().AddGameNumberAD();
  }
  /// The logEvent calls as "type value".
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    // The bridge receives the value first and the name second, so they are swapped back here;
    // substr(2) cuts the two-character s: prefix from each.
    for (const auto& c : bridge->Calls("logEvent")) out.push_back(c.args[1].substr(2) + " " + c.args[0].substr(2));
    return out;
  }
};

// LevelPlay counts every start, LevelUser only a start whose number differs from the stored one.
// The first start stores 12 and asks for a save; the second finds 12 there and sends just
// LevelPlay.
TEST_F(LevelStartTest, TheSameMainLineLevelTwiceCountsOneNewLevel) {
  core()._isSave = false;
  StartMainLine(11);
  StartMainLine(11);
  EXPECT_EQ(Events(), (std::vector<std::string>{"LevelPlay 12", "LevelUser 12", "LevelPlay 12"}));
  EXPECT_EQ(core()._archivedData._levelIndexData, 12);
  EXPECT_TRUE(core()._isSave);
}

// The stored number is the last one, not the highest: after 12 and then 11, level 12 differs again
// and is counted as a new user once more.
TEST_F(LevelStartTest, OnlyTheLastReportedNumberIsRemembered) {
  StartMainLine(11);
  StartMainLine(10);
  StartMainLine(11);
  EXPECT_EQ(Events(), (std::vector<std::string>{"LevelPlay 12", "LevelUser 12", "LevelPlay 11", "LevelUser 11",
                                                "LevelPlay 12", "LevelUser 12"}));
}

TEST_F(LevelStartTest, APlotLevelReportsItsPackageOnceAndHandsTheProgressBack) {
  // The package's progress of 2 is reported as 3 and then stored as 3, which is why the second
  // start sends only LevelPlay. Plot levels use 0 as their number in LevelPlay and LevelUser.
  scene()._plotPackageArchiveInfo[ELevelType::Space] = SPlotPackageArchiveInfo{0, 2, 2, 0, false};
  scene()._curLevelType = ELevelType::Space;
  core()._isSave = false;
  ads().AddGameNumberAD();
  ads().AddGameNumberAD();
  EXPECT_EQ(Events(), (std::vector<std::string>{"LevelPlay 0", "LevelUser 0", "ThemeUser-Space 3", "LevelPlay 0"}));
  EXPECT_EQ(scene().PlotProgress(ELevelType::Space)._levelIndexData, 3);
  // The new progress must reach both the scene's copy and the archive, or a save would write the
  // old value.
  EXPECT_EQ(core()._archivedData._plotPackageArchiveInfoDic->at(ELevelType::Space)._levelIndexData, 3);
  EXPECT_TRUE(core()._isSave);
}

TEST_F(LevelStartTest, APlotLevelWithoutProgressOnlyCountsThePlay) {
  // With the entry erased there is nothing to compare or update, so the play is counted, a line is
  // logged and the user events are left out.
  scene()._plotPackageArchiveInfo.erase(ELevelType::Kill);
  scene()._curLevelType = ELevelType::Kill;
  LogCapture log;
  ads().AddGameNumberAD();
  EXPECT_EQ(Events(), std::vector<std::string>{"LevelPlay 0"});
  EXPECT_TRUE(log.Contains("~~~AddGameNumberAD: no plot package progress for Kill"));
}

// ---- outside pages with content that is not a web address ----

TEST(ServicesSettingsPages, AddressesThatAreNotWebPagesNeverReachTheBrowser) {
  // This test has no fixture, so it clears the singletons itself, before and after, to keep
  // services from other tests away from its temporary settings.
  SingletonRegistry::ResetAll();
  // The process id keeps test processes running at the same time out of each other's directory.
  auto root = std::filesystem::temp_directory_path() / ("tiptoe-services-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Settings");
  // The temporary stream closes at the end of this statement, so the settings are on disk before
  // anything reads them.
  std::ofstream(root / "Settings" / "Services.json")
      << R"({"privacyPolicyUrl": "file:///etc/passwd", "storePageUrl": "xdg-open https://x.example"})";
  std::vector<std::string> opened;
  Platform::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  {
    // The inner block ends the scoped root before the directory it points to is removed.
    ScopedResourceRoot scoped(root);
    LogCapture log;
    ZK_AD_Logic::instance()->Open_GDPR();
    ZK_AD_Logic::instance()->Open_Evaluate();
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
  }
  EXPECT_TRUE(opened.empty());
  Platform::Reset();
  SingletonRegistry::ResetAll();
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace tiptoe::test
