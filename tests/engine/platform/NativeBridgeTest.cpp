// The native bridge registry and the desktop SDK stand-in on its own: lookups,
// argument checking, the delayed answers and the settings' file-name guard.
#include <fstream>

#include "engine/core/Component.h"
#include "engine/platform/DesktopNativeSdk.h"
#include "engine/platform/NativeBridge.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

// The bridge's class table is static, so it outlives a test. It is put back to its built-in state
// on both sides of each test: a test that unregisters a class leaves no trace in the next one, and
// nothing registered earlier leaks in.
class NativeBridgeTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    NativeBridge::Reset();
  }
  void TearDown() override {
    NativeBridge::Reset();
    EngineFixture::TearDown();
  }
};

/// Collects the messages the stand-in sends to it.
class Receiver : public Component {
 public:
  void Awake() override {
    // The lambda copies the pointer m, which points at a string literal, so it stays valid after
    // the loop ends. Each entry is the message name, a space and the text, which lets one vector
    // show both content and order of arrival.
    for (const char* m : {"onAdImpressed", "onAdPlayCompleted", "onAdClosed", "onAdShowFailed"})
      RegisterMessage(m, [this, m](const std::string& text) { got.push_back(std::string(m) + " " + text); });
  }
  std::vector<std::string> got;
};

TEST_F(NativeBridgeTest, TheDesktopStandInIsBuiltInAndOtherNamesAreUnknown) {
  EXPECT_TRUE(NativeBridge::FindClass(DesktopNativeSdk::kClassName));
  EXPECT_FALSE(NativeBridge::FindClass("com.example.Missing"));
  EXPECT_TRUE(NativeBridge::CurrentActivity());
  NativeBridge::UnregisterClass(DesktopNativeSdk::kClassName);
  EXPECT_FALSE(NativeBridge::FindClass(DesktopNativeSdk::kClassName));
  // Reset has to bring the built-in class back after it was unregistered, not merely empty the
  // table; the fixture's own clean-up depends on that.
  NativeBridge::Reset();
  EXPECT_TRUE(NativeBridge::FindClass(DesktopNativeSdk::kClassName));
}

TEST_F(NativeBridgeTest, CallsWithUnknownMethodsOrWrongArgumentsRaise) {
  DesktopNativeSdkSettings settings;
  DesktopNativeSdk sdk(settings);
  NativeRef object = NativeAs<NativeRef>(sdk.CallStatic("getInstance", {}));
  const std::vector<NativeValue> text{std::string("MoreCoin")};
  const std::vector<NativeValue> number{int32_t(3)};
  EXPECT_THROW(object->Call("fly", text), NativeError);
  EXPECT_THROW(object->Call("adAvailable", number), NativeError);
  EXPECT_THROW(object->Call("adAvailable", {}), NativeError);
  EXPECT_THROW(sdk.CallStatic("runShake", text), NativeError);
  // The activity and the 50 are passed as the method takes them; the last value fails because
  // integer widths are matched exactly, with no widening from 32 to 64 bits.
  const std::vector<NativeValue> shake32{NativeBridge::CurrentActivity(), int32_t(50), int32_t(1)};
  EXPECT_THROW(sdk.CallStatic("runShake", shake32), NativeError) << "the time is a 64-bit integer";
  // The call itself is valid here, so the error comes from NativeAs, which refuses to turn an
  // empty result into a bool.
  EXPECT_THROW(NativeAs<bool>(object->Call("displayAd", text)), NativeError) << "displayAd returns nothing";
}

TEST_F(NativeBridgeTest, AnswersArriveOneFrameLaterAtTheConfiguredObject) {
  DesktopNativeSdkSettings settings;
  settings.receiverObject = "Sdk";
  settings.adWarmupSeconds = 0.1f;
  settings.adSeconds = 0.2f;
  auto* receiver = GameObject::Create("Sdk")->AddComponent<Receiver>();
  DesktopNativeSdk sdk(settings);
  NativeRef object = NativeAs<NativeRef>(sdk.CallStatic("getInstance", {}));
  // The quote inside the name checks the JSON escaping: the site A"B has to come back with a
  // backslash before its quote.
  const std::vector<NativeValue> site{std::string("A\"B")};
  object->Call("displayAd", site);  // before the warm-up
  EXPECT_TRUE(receiver->got.empty()) << "never from inside the call";
  Step(1, 0.05f);
  ASSERT_EQ(receiver->got.size(), 1u);
  EXPECT_EQ(receiver->got[0], "onAdShowFailed {\"adSite\":\"A\\\"B\",\"error\":\"no ad loaded yet\"}");
  // Together with the first step this makes 0.15 s, past the 0.1 s warm-up. The six steps after
  // the second displayAd cover 0.3 s, enough for the 0.2 s ad and the frames its answers take.
  Step(2, 0.05f);
  EXPECT_TRUE(NativeAs<bool>(object->Call("adAvailable", site)));
  object->Call("displayAd", site);
  Step(6, 0.05f);
  EXPECT_EQ(receiver->got, (std::vector<std::string>{
                               "onAdShowFailed {\"adSite\":\"A\\\"B\",\"error\":\"no ad loaded yet\"}",
                               "onAdImpressed {\"adSite\":\"A\\\"B\"}", "onAdPlayCompleted {\"adSite\":\"A\\\"B\"}",
                               "onAdClosed {\"adSite\":\"A\\\"B\"}"}));
}

TEST_F(NativeBridgeTest, TheAnalyticsLogStaysAPlainFileInTheDataFolder) {
  auto root = dataDir() / "content";
  std::filesystem::create_directories(root / "Settings");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Load reads it through the scoped root.
  std::ofstream(root / "Settings" / "DesktopNativeSdk.json") << R"({"analyticsLog": "../../elsewhere.log", "adSeconds": -4})";
  ScopedResourceRoot scoped(root);
  LogCapture log;
  DesktopNativeSdkSettings settings = DesktopNativeSdkSettings::Load();
  EXPECT_EQ(settings.analyticsLog, DesktopNativeSdkSettings{}.analyticsLog);
  EXPECT_EQ(settings.adSeconds, 0);
  EXPECT_TRUE(log.Contains("analyticsLog must be a plain file name"));

  DesktopNativeSdk sdk(settings);
  NativeRef object = NativeAs<NativeRef>(sdk.CallStatic("getInstance", {}));
  const std::vector<NativeValue> event{std::string("12"), std::string("LevelPlay")};
  object->Call("logEvent", event);
  // The log is read while sdk is still alive, so logEvent must have written its line out by the
  // time it returns. The name is the second argument but comes before the first one in the line.
  std::ifstream in(dataDir() / settings.analyticsLog);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "2026-03-14 10:30:00\tevent\tLevelPlay\t12");
}

}  // namespace
}  // namespace tiptoe::test
