/*
 * Simulates a rewarded-ad and analytics SDK with a small state machine. Calls enter through
 * CallStatic and, for the instance, Dispatch; they change the ad state, append log lines or queue
 * answers in the outbox. Advance, run once a frame by the overlay, moves the ad timer on and then
 * delivers the queue to the receiver object. The first getInstance call starts the warm-up, so no
 * ad can become ready before it. An empty playing site means that no ad is on screen.
 */
#include "engine/platform/DesktopNativeSdk.h"

#include <cstdio>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopAdOverlay.h"
#include "engine/platform/Platform.h"
#include "engine/resources/JsonValue.h"
#include "engine/resources/Resources.h"

namespace tiptoe {
namespace {

std::string TimeStamp() {
  LocalDateTime t = Platform::Now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

/// `text` as a JSON string literal.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + '"';
}

/// The message a phone's SDK sends about an ad: {"adSite":"MoreCoin"}.
std::string SiteMessage(const std::string& site, std::string_view error = {}) {
  std::string text = "{\"adSite\":" + Quoted(site);
  if (!error.empty()) text += ",\"error\":" + Quoted(error);
  return text + "}";
}

}  // namespace

DesktopNativeSdkSettings DesktopNativeSdkSettings::Load() {
  DesktopNativeSdkSettings s;
  auto text = Resources::LoadText(DesktopNativeSdk::kSettingsResource);
  if (!text) return s;
  std::string error;
  auto json = JsonValue::Parse(*text, &error);
  if (!json || !json->IsObject()) {
    Log::Error(std::string(DesktopNativeSdk::kSettingsResource) + ": not a JSON object (" + error + "); defaults used");
    return s;
  }
  // Each default already in s is passed as the fallback, so a missing key leaves its setting as it
  // was.
  s.receiverObject = json->GetString("receiverObject", s.receiverObject);
  s.adWarmupSeconds = static_cast<float>(json->GetNumber("adWarmupSeconds", s.adWarmupSeconds));
  s.adSeconds = static_cast<float>(json->GetNumber("adSeconds", s.adSeconds));
  s.analyticsLog = json->GetString("analyticsLog", s.analyticsLog);
  // With 0 seconds of warm-up an ad is ready at once; with a length of 0 it ends on the first
  // Advance.
  if (s.adWarmupSeconds < 0) s.adWarmupSeconds = 0;
  if (s.adSeconds < 0) s.adSeconds = 0;
  // The log lives in the data folder under a plain file name, never elsewhere.
  if (s.analyticsLog.empty() || s.analyticsLog.find_first_of("/\\") != std::string::npos || s.analyticsLog == "." ||
      s.analyticsLog == "..") {
    Log::Error(std::string(DesktopNativeSdk::kSettingsResource) + ": analyticsLog must be a plain file name");
    s.analyticsLog = DesktopNativeSdkSettings{}.analyticsLog;
  }
  return s;
}

/// The object getInstance hands out; forwards to its class, which keeps the state.
class DesktopNativeSdk::Instance : public NativeObject {
 public:
  explicit Instance(DesktopNativeSdk* owner) : _owner(owner) {}
  NativeValue Call(std::string_view method, std::span<const NativeValue> args) override {
    // The game may still hold a reference to this object after the SDK is destroyed; the
    // destructor clears the owner, so a late call throws here and does not reach a dead object.
    if (!_owner) throw NativeError("the desktop SDK was shut down");
    return _owner->Dispatch(method, args);
  }
  DesktopNativeSdk* _owner;
};

DesktopNativeSdk::DesktopNativeSdk() : DesktopNativeSdk(DesktopNativeSdkSettings::Load()) {}

DesktopNativeSdk::DesktopNativeSdk(DesktopNativeSdkSettings settings)
    : _settings(std::move(settings)), _instance(std::make_shared<Instance>(this)) {}

DesktopNativeSdk::~DesktopNativeSdk() {
  _instance->_owner = nullptr;
  if (DesktopAdOverlay* overlay = _overlay.Get()) {
    // Detached before the destroy request, so the overlay holds no pointer to this object even
    // when there is no world left to destroy it in.
    overlay->Detach();
    if (World::Exists()) World::Current().Destroy(overlay->gameObject());
  }
}

NativeValue DesktopNativeSdk::CallStatic(std::string_view method, std::span<const NativeValue> args) {
  if (method == "getInstance") {
    // Only the first call starts the warm-up; later ones must not push it back. With a warm-up of
    // 2, a first call at time 10 makes an ad ready at 12.
    if (_readyAt < 0) _readyAt = Now() + _settings.adWarmupSeconds;
    return NativeRef(_instance);
  }
  if (method == "runShake") {
    NativeArg<NativeRef>(args, 0, method);
    Shake shake{NativeArg<int64_t>(args, 1, method), NativeArg<int32_t>(args, 2, method)};
    _shakes.push_back(shake);
    Log::Info("desktop SDK: vibrate " + std::to_string(shake.milliseconds) + " ms at power " +
              std::to_string(shake.power));
    return {};
  }
  throw NativeError("DesktopNativeSdk has no static method " + std::string(method));
}

NativeValue DesktopNativeSdk::Dispatch(std::string_view method, std::span<const NativeValue> args) {
  if (method == "setContext") {
    NativeArg<NativeRef>(args, 0, method);
    _contextSet = true;
    return {};
  }
  if (method == "adAvailable") {
    // The site is read but does not affect the answer: all sites share one ad state.
    NativeArg<std::string>(args, 0, method);
    return AdReady();
  }
  if (method == "displayAd") {
    DisplayAd(NativeArg<std::string>(args, 0, method));
    return {};
  }
  if (method == "logEvent") {
    const std::string& name = NativeArg<std::string>(args, 0, method);
    const std::string& type = NativeArg<std::string>(args, 1, method);
    AppendAnalytics("event\t" + type + "\t" + name);
    return {};
  }
  if (method == "logDouyinAdEvent") {
    const std::string& site = NativeArg<std::string>(args, 0, method);
    const std::string& type = NativeArg<std::string>(args, 1, method);
    AppendAnalytics("ad\t" + type + "\t" + site);
    return {};
  }
  if (method == "setLevel") {
    AppendAnalytics("level\t" + std::to_string(NativeArg<int32_t>(args, 0, method)));
    return {};
  }
  throw NativeError("DesktopNativeSdk has no method " + std::string(method));
}

// Game time, not wall time, so the warm-up follows the world's clock. Without a world the time
// stays at 0.
double DesktopNativeSdk::Now() const { return World::Exists() ? World::Current().clock().time : 0.0; }

bool DesktopNativeSdk::AdReady() const { return _playingSite.empty() && _readyAt >= 0 && Now() >= _readyAt; }

void DesktopNativeSdk::DisplayAd(const std::string& site) {
  // A refusal is queued as an answer, not thrown, and leaves an ad that is already playing
  // untouched.
  if (!AdReady()) {
    Send("onAdShowFailed", SiteMessage(site, _playingSite.empty() ? "no ad loaded yet" : "an ad is already playing"));
    return;
  }
  _playingSite = site;
  _played = 0;
  Log::Info("desktop SDK: playing a rewarded ad for " + site);
  Send("onAdImpressed", SiteMessage(site));
  EnsureOverlay();
}

void DesktopNativeSdk::Advance(float dt) {
  if (!_playingSite.empty()) {
    _played += dt;
    // With 3 seconds of ad and steps of 0.5, the sixth call reaches 3.0 and ends the ad.
    if (_played >= _settings.adSeconds) {
      std::string site = std::move(_playingSite);
      // A moved-from string has no guaranteed content, and AdReady relies on this one being empty
      // once the ad is over.
      _playingSite.clear();
      _readyAt = Now() + _settings.adWarmupSeconds;
      // Completion goes out before closing, so the receiver knows of the reward when the ad
      // closes. Both are queued before the count below is taken and are delivered in this same
      // call.
      Send("onAdPlayCompleted", SiteMessage(site));
      Send("onAdClosed", SiteMessage(site));
    }
  }
  // Deliver what was queued before this frame; answers queued while delivering wait for the next one.
  size_t due = _outbox.size();
  while (due-- > 0 && !_outbox.empty()) {
    // Taken off the queue before delivery, because the receiver may call back into the SDK and
    // append to the outbox. If it asks for a new ad on onAdClosed while the warm-up runs, the
    // refusal is delivered by the next Advance.
    Message m = std::move(_outbox.front());
    _outbox.pop_front();
    if (World::Exists()) World::Current().SendMessage(_settings.receiverObject, m.method, m.text);
  }
}

void DesktopNativeSdk::CloseEarly() {
  // Does nothing when no ad plays. Otherwise the warm-up restarts as after a full ad, but no
  // completion is sent, which is how the receiver can tell that no reward is due.
  if (_playingSite.empty()) return;
  std::string site = std::move(_playingSite);
  _playingSite.clear();
  _readyAt = Now() + _settings.adWarmupSeconds;
  Log::Info("desktop SDK: the ad for " + site + " was closed early");
  Send("onAdClosed", SiteMessage(site));
}

void DesktopNativeSdk::Send(std::string method, std::string text) {
  _outbox.push_back({std::move(method), std::move(text)});
  // The overlay is what calls Advance; without one the queued answer would not be delivered.
  EnsureOverlay();
}

void DesktopNativeSdk::EnsureOverlay() {
  // Without a world nothing is created, and the next Send tries again.
  if (_overlay || !World::Exists()) return;
  GameObject* go = GameObject::Create("DesktopNativeSdk");
  World::Current().DontDestroyOnLoad(go);
  _overlay = go->AddComponent<DesktopAdOverlay>(this);
}

void DesktopNativeSdk::AppendAnalytics(const std::string& line) {
  std::string stamped = TimeStamp() + "\t" + line;
  // Kept in memory first, so the line is listed even when the file cannot be written.
  _analytics.push_back(stamped);
  std::filesystem::path file = Platform::DataDir() / _settings.analyticsLog;
  // Opened for each line and closed on return, so a line does not wait in a buffer for the next
  // one. Binary mode keeps '\n' a single byte on Windows too.
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (out) out << stamped << '\n';
  // A read-only or full folder fails every line the same way: say it once,
  // and once more when lines are written again.
  if (!out && !_analyticsFailing) Log::Warning("desktop SDK: cannot append to " + file.string());
  if (out && _analyticsFailing) Log::Info("desktop SDK: appending to " + file.string() + " again");
  _analyticsFailing = !out;
}

}  // namespace tiptoe
