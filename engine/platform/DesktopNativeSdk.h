#pragma once
// The desktop's stand-in for a phone's native advertising / analytics SDK
// class, reachable through NativeBridge under kClassName. It answers the
// methods such an SDK offers, so a game's reward flows can be played on a
// desktop and checked headless:
//
//   static getInstance()                       -> the one SDK object
//   static runShake(activity, ms:int64, power:int32)   recorded and logged (no motor here)
//   setContext(activity)
//   adAvailable(site) -> bool                  true once the warm-up after start or after the last ad has passed
//   displayAd(site)                            a rewarded ad: an "ad playing" overlay for a few seconds, then
//                                              onAdPlayCompleted({"adSite":site}) and onAdClosed; closing it
//                                              early (the corner box, or Escape) sends onAdClosed only
//   logEvent(eventName, eventType)             appended as a line to the analytics log in the data folder
//   logDouyinAdEvent(adSite, adType)           appended likewise
//   setLevel(level:int32)                      appended likewise
//
// Answers go to the engine object named in the settings, by method name with
// one text (World::SendMessage), one frame after the call that caused them:
// never from inside that call, as on a phone. Every method also accepts being
// called without a world (nothing is shown or sent then).
//
// Settings ("Settings/DesktopNativeSdk.json", every key optional):
//   { "receiverObject": "Receiver", "adWarmupSeconds": 2, "adSeconds": 3, "analyticsLog": "analytics.log" }
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/NativeBridge.h"

namespace tiptoe {

class DesktopAdOverlay;

struct DesktopNativeSdkSettings {
  /// Engine object that receives the SDK's callbacks.
  std::string receiverObject = "NativeReceiver";
  /// Seconds (of game time) until an ad is ready, after start and after each ad.
  float adWarmupSeconds = 2;
  /// Length of a simulated ad.
  float adSeconds = 3;
  /// File in the data folder that collects the analytics lines.
  std::string analyticsLog = "analytics.log";

  /// Reads the settings resource; defaults for what is missing, a logged error for what is malformed.
  static DesktopNativeSdkSettings Load();
};

class DesktopNativeSdk : public NativeClass {
 public:
  static constexpr std::string_view kClassName = "tiptoe.platform.DesktopNativeSdk";
  static constexpr std::string_view kSettingsResource = "Settings/DesktopNativeSdk";

  struct Shake {
    int64_t milliseconds = 0;
    int32_t power = 0;
  };
  struct Message {
    std::string method;
    std::string text;
  };

  /// With the timings of Settings/DesktopNativeSdk.json (defaults when missing).
  DesktopNativeSdk();
  /// With the given timings (tests).
  explicit DesktopNativeSdk(DesktopNativeSdkSettings settings);
  ~DesktopNativeSdk() override;

  NativeValue CallStatic(std::string_view method, std::span<const NativeValue> args) override;

  // ---- what it did, for the program and tests ----
  /// The timings in use.
  const DesktopNativeSdkSettings& settings() const { return _settings; }
  /// Every vibration asked for (milliseconds, power).
  const std::vector<Shake>& shakes() const { return _shakes; }
  /// Analytics lines written so far (also in the log file).
  const std::vector<std::string>& analyticsLines() const { return _analytics; }
  /// True once the game handed the SDK its activity.
  bool contextSet() const { return _contextSet; }
  /// The site of the ad on screen; empty when none plays.
  const std::string& playingSite() const { return _playingSite; }
  /// Seconds the playing ad has run.
  float playedSeconds() const { return _played; }
  /// Answers not yet delivered.
  const std::deque<Message>& pendingMessages() const { return _outbox; }

  // ---- driven by the overlay each frame ----
  /// Advances a playing ad by `dt` seconds; then delivers queued answers.
  void Advance(float dt);
  /// The player closed the ad before its end.
  void CloseEarly();

 private:
  class Instance;
  friend class Instance;

  NativeValue Dispatch(std::string_view method, std::span<const NativeValue> args);
  bool AdReady() const;
  void DisplayAd(const std::string& site);
  void AppendAnalytics(const std::string& line);
  void Send(std::string method, std::string text);
  void EnsureOverlay();
  double Now() const;

  DesktopNativeSdkSettings _settings;
  std::shared_ptr<Instance> _instance;
  std::vector<Shake> _shakes;
  std::vector<std::string> _analytics;
  /// The last analytics line could not be written (warned once).
  bool _analyticsFailing = false;
  bool _contextSet = false;
  double _readyAt = -1;  // world time an ad becomes ready; -1: not yet started
  std::string _playingSite;
  float _played = 0;
  std::deque<Message> _outbox;
  Ref<DesktopAdOverlay> _overlay;
};

}  // namespace tiptoe
