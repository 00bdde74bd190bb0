// The desktop stand-in of the native SDK driven through the game's own ad
// logic: warm-up, the simulated ad and its payout, closing early, the
// analytics log file and the recorded vibration.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/DesktopAdOverlay.h"
#include "engine/platform/DesktopNativeSdk.h"
#include "engine/render/Overlay2D.h"
#include "tests/game/services/ServicesFixture.h"

namespace tiptoe::test {
namespace {

// Swaps the fixture's scripted bridge for the desktop SDK and lets game time run, so warm-up,
// playing, payout and closing happen by themselves instead of being sent as messages. Durations
// come from the SDK's settings, so the tests hold when those change. Most tests first run past the
// warm-up, request an ad through the ad logic, then step on and compare coins, cards, relays and
// log lines.
class DesktopAdTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    NativeBridge::Reset();  // the built-in desktop stand-in, not the scripted bridge
    sdk = std::dynamic_pointer_cast<DesktopNativeSdk>(NativeBridge::FindClass(DesktopNativeSdk::kClassName));
    ASSERT_TRUE(sdk);
    ASSERT_EQ(ServicesSettings::Get().nativeBridgeClass, DesktopNativeSdk::kClassName);
    // The base SetUp has already made an SDK object on the scripted bridge, and that object keeps
    // the native object it took then. It must be remade after the reset, or the tests would go on
    // talking to the scripted one.
    ASSERT_TRUE(RemakeSdk()->HasBridge());
  }
  /// Runs frames of 0.025 s until `seconds` of game time have passed.
  void Run(float seconds) { Step(static_cast<int>(seconds / 0.025f + 0.5f), 0.025f); }
  // Reads the whole log as it stands on disk. A file that cannot be opened gives an empty string,
  // so a search in it simply finds nothing.
  std::string AnalyticsFile() const {
    std::ifstream in(dataDir() / sdk->settings().analyticsLog);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::shared_ptr<DesktopNativeSdk> sdk;
};

TEST_F(DesktopAdTest, AnAdIsReadyAfterTheWarmUpThenPlaysAndPaysItsReward) {
  ASSERT_EQ(sdk->settings().receiverObject, "ZK_SDK");
  EXPECT_TRUE(sdk->contextSet());
  EXPECT_FALSE(ads().IsAvailableAD("AddCoin"));
  Run(sdk->settings().adWarmupSeconds + 0.1f);
  EXPECT_TRUE(ads().IsAvailableAD("AddCoin"));

  int coins = core().MoneyNumber();
  LogCapture log;
  ads().AD_AddCoin();
  EXPECT_EQ(sdk->playingSite(), "AddCoin");
  EXPECT_FALSE(ads().IsAvailableAD("AddCoin")) << "one ad at a time";
  // Stops half a second before the ad ends, when it has been reported as shown but not yet paid.
  // The one-second run below then passes the end by about half a second.
  Run(sdk->settings().adSeconds - 0.5f);
  EXPECT_EQ(core().MoneyNumber(), coins) << "still playing";
  EXPECT_TRUE(log.Contains("~~~onAdImpressed: {\"adSite\":\"AddCoin\"}"));
  Run(1);
  EXPECT_EQ(core().MoneyNumber(), coins + ZK_CoreData::_globalData.SkinPriceAD);
  EXPECT_TRUE(log.Contains("~~~onAdPlayCompleted: {\"adSite\":\"AddCoin\"}"));
  EXPECT_TRUE(log.Contains("~~~onAdClosed: {\"adSite\":\"AddCoin\"}"));
  EXPECT_EQ(relays.back(), "CB_AddCoin");
  EXPECT_FALSE(ads().IsAvailableAD("AddCoin")) << "the next ad loads after the warm-up";

  std::string file = AnalyticsFile();
  // Lines are tab-separated, and each search includes the closing newline, so a longer last field
  // would not match.
  EXPECT_NE(file.find("event\tADReward\t0\n"), std::string::npos) << file;
  EXPECT_NE(file.find("event\tAddCoin\t0\n"), std::string::npos) << file;
  EXPECT_NE(file.find("event\tADImpression\tAddCoin\n"), std::string::npos) << file;
  EXPECT_NE(file.find("ad\tgt_ad_button_click\tAddCoin\n"), std::string::npos) << file;
}

// A folder the log cannot be written into fails every line alike: one
// warning, then one line once writing works again.
TEST_F(DesktopAdTest, AnUnwritableAnalyticsLogWarnsOnce) {
  const std::filesystem::path file = dataDir() / sdk->settings().analyticsLog;
  // The file has to go first, since a directory cannot be created under a name that a file already
  // holds.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);  // in the file's way, as a read-only folder would be
  Run(sdk->settings().adWarmupSeconds + 0.1f);
  LogCapture log;
  ads().AD_AddCoin();
  Run(sdk->settings().adSeconds + 0.5f);
  // The lines are kept in memory even when the file refuses them. At least three attempts must
  // have been made, or a single warning would prove nothing.
  ASSERT_GE(sdk->analyticsLines().size(), 3u);
  EXPECT_EQ(log.Count("desktop SDK: cannot append to"), 1u);
  std::filesystem::remove(file);
  Run(sdk->settings().adWarmupSeconds + 0.1f);
  ads().AD_AddCoin();
  Run(sdk->settings().adSeconds + 0.5f);
  // The same capture covers both ads, so the count of 1 is the warning from the first ad, and the
  // second ad added none.
  EXPECT_EQ(log.Count("desktop SDK: cannot append to"), 1u);
  EXPECT_EQ(log.Count("again"), 1u);
  EXPECT_NE(AnalyticsFile().find("event\tAddCoin\t0\n"), std::string::npos);
}

TEST_F(DesktopAdTest, ClosingTheAdEarlyPaysNothing) {
  struct Case {
    const char* name;
    std::function<void()> close;
  };
  const std::vector<Case> cases = {
      {"escape", [] { Input::QueueKey(Key::Escape, true); }},
      {"click on the close box", [] {
         PixelRect box = DesktopAdOverlay::CloseBox(Screen::width(), Screen::height());
         Input::QueueMouseMove({box.x + box.width / 2, box.y + box.height / 2});
         Input::QueueMouseButton(0, true);
       }},
      {"tap on the close box", [] {
         // Two pixels in from the corner instead of the middle, so the area near the box's edge is
         // tested as well.
         PixelRect box = DesktopAdOverlay::CloseBox(Screen::width(), Screen::height());
         Input::QueueTouchDown(0, {box.x + 2, box.y + 2});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass needs its own warm-up, because the next ad loads only after the previous one has
    // gone.
    Run(sdk->settings().adWarmupSeconds + 0.1f);
    core().SetCardNumber(0);
    ads().AD_AddCard();
    Run(0.5f);
    LogCapture log;
    c.close();
    Step(2, 0.025f);
    // Clears the key, button or touch that is still held, so that it cannot carry over into the
    // next case.
    Input::Reset();
    EXPECT_TRUE(sdk->playingSite().empty());
    EXPECT_TRUE(log.Contains("~~~onAdClosed: {\"adSite\":\"AddCard\"}"));
    // Runs for longer than a whole ad, so a payout that was merely delayed by the early close
    // would still show up.
    Run(sdk->settings().adSeconds + 1);
    EXPECT_FALSE(log.Contains("~~~onAdPlayCompleted"));
    EXPECT_EQ(core().CardNumber(), 0);
  }
}

/// Counts the presses the game would see.
class PressCounter : public Component {
 public:
  // Counts only the frame in which the button goes down, so a held button adds one press, not one
  // per frame.
  void Update() override { presses += Input::GetMouseButtonDown(0) ? 1 : 0; }
  int presses = 0;
};

TEST_F(DesktopAdTest, WhileAnAdPlaysTheGameSeesNoInputAndOnlyTheBoxCloses) {
  auto* game = GameObject::Create("game")->AddComponent<PressCounter>();
  Input::QueueMouseMove({100, 100});
  Input::QueueMouseButton(0, true);
  Step(1, 0.025f);
  EXPECT_EQ(game->presses, 1);
  // Without this release the later press would not be a new one, and the count would stay at 1
  // even if the game did see the input.
  Input::QueueMouseButton(0, false);
  Run(sdk->settings().adWarmupSeconds + 0.1f);
  ads().AD_AddCard();
  Step(1, 0.025f);  // the overlay exists from the frame after the request
  Input::QueueMouseButton(0, true);
  Step(2, 0.025f);
  EXPECT_EQ(sdk->playingSite(), "AddCard");
  EXPECT_EQ(game->presses, 1);
}

TEST_F(DesktopAdTest, AnAdAskedForBeforeItIsReadyFailsToShowAndPaysNothing) {
  LogCapture log;
  // Asked for with no warm-up run before it, so no ad is loaded. The run afterwards is longer than
  // an ad, to show that the request is not kept and played later.
  ads().AD_MoreCoin(100);
  Run(sdk->settings().adSeconds + 1);
  EXPECT_TRUE(log.Contains("~~~onAdShowFailed: {\"adSite\":\"MoreCoin\",\"error\":\"no ad loaded yet\"}"));
  EXPECT_FALSE(log.Contains("~~~onAdPlayCompleted"));
}

TEST_F(DesktopAdTest, TheOverlayCoversTheScreenOnlyWhileAnAdPlays) {
  Run(sdk->settings().adWarmupSeconds + 0.1f);
  ads().AD_AddCoin();
  GameObject* host = GameObject::Find("DesktopNativeSdk");
  ASSERT_TRUE(host);
  DesktopAdOverlay* overlay = host->GetComponent<DesktopAdOverlay>();
  ASSERT_TRUE(overlay);
  Overlay2D quads;
  overlay->DrawOverlay(quads);
  ASSERT_FALSE(quads.empty());
  EXPECT_EQ(quads.vertices()[0].position, Vec2(0, 0));  // the dark panel first, from the corner
  Run(sdk->settings().adSeconds + 0.1f);
  // Emptied before the second draw, so the check below sees only what the overlay adds once the ad
  // is over. The component itself outlives the ad and just draws nothing.
  quads.Clear();
  overlay->DrawOverlay(quads);
  EXPECT_TRUE(quads.empty());
}

TEST_F(DesktopAdTest, VibrationIsRecordedWhenSwitchedOn) {
  core().SetIsVibrate(true);
  ads().Vibrate(50, 1);
  core().SetIsVibrate(false);
  // Made with the switch off, so it must leave no record: the one shake kept is the first, 50 ms
  // at power 1.
  ads().Vibrate(80, 2);
  ASSERT_EQ(sdk->shakes().size(), 1u);
  EXPECT_EQ(sdk->shakes()[0].milliseconds, 50);
  EXPECT_EQ(sdk->shakes()[0].power, 1);
}

}  // namespace
}  // namespace tiptoe::test
