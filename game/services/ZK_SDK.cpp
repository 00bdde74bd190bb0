/*
 * Connects the game to one Java object and back. Awake registers the callback messages, then looks
 * up the bridge class, takes its instance and hands it the activity. Outgoing calls pack their
 * arguments into NativeValue arrays and go to the object or its class, while incoming messages are
 * passed on to ZK_AD_Interface. Start-up failures are logged rather than thrown, so the game can
 * run on without a bridge.
 */
#include "game/services/ZK_SDK.h"

#include <array>

#include "engine/core/Log.h"
#include "game/services/ServicesSettings.h"
#include "game/services/ZK_AD_Interface.h"

namespace tiptoe {

void ZK_SDK::Awake() {
  // The handlers are registered before CreateBridge, so a callback raised while the native side is
  // being set up already has a receiver.
  RegisterMessage("onAdAvailable", [this](const std::string& p) { onAdAvailable(p); });
  RegisterMessage("onAdClicked", [this](const std::string& p) { onAdClicked(p); });
  RegisterMessage("onAdClosed", [this](const std::string& p) { onAdClosed(p); });
  RegisterMessage("onAdImpressed", [this](const std::string& p) { onAdImpressed(p); });
  RegisterMessage("onAdPlayCompleted", [this](const std::string& p) { onAdPlayCompleted(p); });
  RegisterMessage("onAdShowFailed", [this](const std::string& p) { onAdShowFailed(p); });
  CreateBridge();
}

void ZK_SDK::CreateBridge() {
  Log::Info("~~~Andraid SDK Initializing");
  try {
    _javaClass = NativeBridge::FindClass(ServicesSettings::Get().nativeBridgeClass);
    if (!_javaClass) {
      Log::Error("~~~SDK Initialize Failure: _javaClass = null");
      return;
    }
    NativeValue made = _javaClass->CallStatic("getInstance", {});
    // get_if yields null when the call returned another kind of value, so the check below covers
    // both a wrong type and an empty reference.
    NativeRef* object = std::get_if<NativeRef>(&made);
    if (!object || !*object) {
      Log::Error("~~~SDK Initialize Failure: _javaObject = null");
      return;
    }
    // Set before setContext is called: if that call throws, the error is logged but _javaObject
    // stays set and later calls still go to it.
    _javaObject = *object;
    _activity = NativeBridge::CurrentActivity();
    const std::array<NativeValue, 1> args{_activity};
    _javaObject->Call("setContext", args);
  } catch (const std::exception& e) {
    Log::Error(std::string("~~~SDK Initialize Failure ") + e.what());
  }
}

bool ZK_SDK::IsAvailableAD(const std::string& adSite) {
  if (!_javaObject) return true;
  try {
    const std::array<NativeValue, 1> args{adSite};
    return NativeAs<bool>(_javaObject->Call("adAvailable", args));
  } catch (const NativeError& e) {
    // A bridge that cannot answer has no ad to show.
    Log::Error(std::string("~~~adAvailable failed: ") + e.what());
    return false;
  }
}

void ZK_SDK::DisplayAd(const std::string& adSite) {
  if (!_javaObject) return;
  try {
    const std::array<NativeValue, 1> args{adSite};
    _javaObject->Call("displayAd", args);
  } catch (const NativeError& e) {
    Log::Error(std::string("~~~displayAd failed: ") + e.what());
  }
}

void ZK_SDK::LogEvent(const std::string& eventType, const std::string& eventName) {
  if (!_javaObject) return;
  try {
    const std::array<NativeValue, 2> args{eventName, eventType};
    _javaObject->Call("logEvent", args);
  } catch (const NativeError& e) {
    Log::Error(std::string("~~~logEvent failed: ") + e.what());
  }
}

void ZK_SDK::DouyinEventAD(const std::string& adsite, const std::string& adType) {
  if (!_javaObject) return;
  try {
    const std::array<NativeValue, 2> args{adsite, adType};
    _javaObject->Call("logDouyinAdEvent", args);
  } catch (const NativeError& e) {
    Log::Error(std::string("~~~logDouyinAdEvent failed: ") + e.what());
  }
}

void ZK_SDK::SetLevel(int level) {
  if (!_javaObject) return;
  // Levels count from 0 on this side and from 1 on the native side: level 0 is sent as 1.
  const std::array<NativeValue, 1> args{static_cast<int32_t>(level + 1)};
  _javaObject->Call("setLevel", args);
}

void ZK_SDK::Vibrate(int64_t time, int32_t power) {
  // runShake is static, so the call needs the class. The object check also covers a start-up that
  // found the class but got no instance, in which case _activity was not set.
  if (!_javaObject || !_javaClass) return;
  try {
    const std::array<NativeValue, 3> args{_activity, time, power};
    _javaClass->CallStatic("runShake", args);
  } catch (const std::exception&) {
    // A phone without a motor, or one that refuses: vibration is a nicety.
  }
}

// param reaches the ad layer unchanged in all six callbacks; this class keeps no ad state of its
// own.
void ZK_SDK::onAdAvailable(const std::string& param) { ZK_AD_Interface::instance()->CB_AdAvailable(param); }
void ZK_SDK::onAdClicked(const std::string& param) { ZK_AD_Interface::instance()->CB_AdClicked(param); }
void ZK_SDK::onAdClosed(const std::string& param) { ZK_AD_Interface::instance()->CB_AdClosed(param); }
void ZK_SDK::onAdImpressed(const std::string& param) { ZK_AD_Interface::instance()->CB_AdImpressed(param); }
void ZK_SDK::onAdPlayCompleted(const std::string& param) { ZK_AD_Interface::instance()->CB_AdPlayCompleted(param); }
void ZK_SDK::onAdShowFailed(const std::string& param) { ZK_AD_Interface::instance()->CB_AdShowFailed(param); }

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_SDK, nullptr)
