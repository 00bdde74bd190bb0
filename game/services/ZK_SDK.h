#pragma once
// The game's one native SDK bridge object: creates it when the component wakes
// (class name from Settings/Services), wraps every call into it and receives
// the native side's ad callbacks as messages on this object. Without a bridge
// object every call does nothing or returns its stated fallback.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/Mono_Singleton_DontDestroyOnLoad.h"

namespace tiptoe {

class ZK_SDK : public Mono_Singleton_DontDestroyOnLoad<ZK_SDK> {
  TIPTOE_COMPONENT(ZK_SDK)

 public:
  void Awake() override;

  /// "adAvailable"(adSite); true without a bridge object, false when the call fails.
  bool IsAvailableAD(const std::string& adSite);
  /// "displayAd"(adSite).
  void DisplayAd(const std::string& adSite);
  /// "logEvent"(eventName, eventType): the value first, the type second.
  void LogEvent(const std::string& eventType, const std::string& eventName);
  /// "logDouyinAdEvent"(adsite, adType).
  void DouyinEventAD(const std::string& adsite, const std::string& adType);
  /// "setLevel"(level + 1); a failing native call is raised to the caller (NativeError).
  void SetLevel(int level);
  /// static "runShake"(activity, time, power) on the bridge class; failures ignored.
  void Vibrate(int64_t time, int32_t power);

  // ---- native callbacks (messages of the same names on this object) ----
  void onAdAvailable(const std::string& param);
  void onAdClicked(const std::string& param);
  void onAdClosed(const std::string& param);
  void onAdImpressed(const std::string& param);
  void onAdPlayCompleted(const std::string& param);
  void onAdShowFailed(const std::string& param);

  bool HasBridge() const { return _javaObject != nullptr; }

 private:
  void CreateBridge();

  std::shared_ptr<NativeClass> _javaClass;
  NativeRef _javaObject;
  NativeRef _activity;
};

}  // namespace tiptoe
