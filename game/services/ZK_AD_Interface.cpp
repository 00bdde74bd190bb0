/*
 * Passes ad requests down to the native SDK and its callbacks back up. PlayAD returns no result;
 * the outcome comes later through a callback, and only CB_AdPlayCompleted goes on to the ad logic.
 */
#include "game/services/ZK_AD_Interface.h"

#include "engine/core/Log.h"
#include "engine/resources/JsonValue.h"
#include "game/services/ZK_AD_Logic.h"
#include "game/services/ZK_SDK.h"

namespace tiptoe {

bool ZK_AD_Interface::IsAvailableAD(const std::string& ad) {
  bool result = ZK_SDK::instance()->IsAvailableAD(ad);
  Log::Info("~~~IsAvailableAD:" + ad + " result: " + (result ? "True" : "False"));
  return result;
}

void ZK_AD_Interface::PlayAD(const std::string& ad) {
  Log::Info("~~~PlayAD: " + ad);
  ZK_SDK::instance()->DisplayAd(ad);
}

void ZK_AD_Interface::CB_AdAvailable(const std::string& param) { Log::Info("~~~onAdAvailable: " + param); }
void ZK_AD_Interface::CB_AdClicked(const std::string& param) { Log::Info("~~~onAdClicked: " + param); }
void ZK_AD_Interface::CB_AdClosed(const std::string& param) { Log::Info("~~~onAdClosed: " + param); }
void ZK_AD_Interface::CB_AdImpressed(const std::string& param) { Log::Info("~~~onAdImpressed: " + param); }
void ZK_AD_Interface::CB_AdShowFailed(const std::string& param) { Log::Info("~~~onAdShowFailed: " + param); }

void ZK_AD_Interface::CB_AdPlayCompleted(const std::string& param) {
  Log::Info("~~~onAdPlayCompleted: " + param);
  std::optional<std::string> site = ReadAdSite(param);
  if (!site) {
    Log::Error("~~~onAdPlayCompleted: not a completion message, nothing paid");
    return;
  }
  // The site is handed on as it was read, without a check here that it is one of the known names.
  ZK_AD_Logic::instance()->RealAdPlayCompleted(*site);
}

std::optional<std::string> ZK_AD_Interface::ReadAdSite(std::string_view message) {
  // The parse error is not asked for, since every failure gives the same empty result. A list
  // stops at the object test and {"adSite": 3} at the string test, while an empty string still
  // counts as a site.
  std::optional<JsonValue> json = JsonValue::Parse(message, nullptr);
  if (!json || !json->IsObject()) return std::nullopt;
  const JsonValue* site = json->Get("adSite");
  if (!site || !site->IsString()) return std::nullopt;
  return site->AsString();
}

}  // namespace tiptoe
