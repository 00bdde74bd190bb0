/*
 * Starts rewarded ads and pays for the completed ones. Where a reward varies, the AD_ method
 * stores it in a member (coins, skin, theme or trail) before requesting the ad, because the
 * completion brings back only the site name and RealAdPlayCompleted pays from that member. Each
 * member holds one value, so a newer request replaces the older, and the two coin sites share
 * `_moneyValue`. The class also opens the web pages, reports level starts to analytics and passes
 * vibrations to the SDK.
 */
#include "game/services/ZK_AD_Logic.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/DataModule/GameDataTable.h"
#include "game/core/GameScreens.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/services/EAnalyticsType.h"
#include "game/services/ServicesSettings.h"
#include "game/services/ZK_AD_Interface.h"
#include "game/services/ZK_Analytics_Logic.h"
#include "game/services/ZK_SDK.h"

namespace tiptoe {
namespace {

/// Row 1 of the global table: the archive's copy once it was loaded, else the table itself.
const DataModule::TableGlobalVariableData* GlobalData() {
  // An ID of 0 marks the archive's copy as not filled yet.
  if (ZK_CoreData::_globalData.ID != 0) return &ZK_CoreData::_globalData;
  return GameDataTable::GetTableGlobalVariableData(1);
}

}  // namespace

void ZK_AD_Logic::Init() {
  ZK_SDK::instance();
}

// Callers store their reward first, so it is in place whenever the completion arrives.
void ZK_AD_Logic::Request(const std::string& site) {
  PlayAD(site);
  ZK_SDK::instance()->DouyinEventAD(site, "gt_ad_button_click");
}

void ZK_AD_Logic::AD_AddCoin() {
  const auto* global = GlobalData();
  if (!global) Log::Error("~~~AD_AddCoin: no global table row 1, the gift pays nothing");
  // Without the row the ad is still requested, but the amount is set to 0 so that one left from an
  // earlier request is not paid.
  _moneyValue = global ? global->SkinPriceAD : 0;
  Request(ZK_AD_Interface::AD_AddCoin);
}

void ZK_AD_Logic::AD_MoreCoin(int value) {
  const auto* global = GlobalData();
  if (!global) Log::Error("~~~AD_MoreCoin: no global table row 1, the multiplier pays nothing");
  // Pays only what the multiple adds beyond the coins themselves: 120 coins at a multiple of 3
  // give 120 * 2 = 240.
  _moneyValue = global ? value * (global->SettlementMultiple - 1) : 0;
  Request(ZK_AD_Interface::AD_MoreCoin);
}

void ZK_AD_Logic::AD_AddCard() { Request(ZK_AD_Interface::AD_AddCard); }

void ZK_AD_Logic::AD_BossSkin(int uid) {
  _bossSkinUID = uid;
  Request(ZK_AD_Interface::AD_BossSkin);
}

void ZK_AD_Logic::AD_UnlockTheme(ELevelType type) {
  _unlcokPlotType = type;
  Request(ZK_AD_Interface::AD_UnlockTheme);
}

void ZK_AD_Logic::AD_UnlockTrailing(int id) {
  _unlockTrailingUID = id;
  Request(ZK_AD_Interface::AD_UnlockTail);
}

bool ZK_AD_Logic::IsAvailableAD(const std::string& ad) { return ZK_AD_Interface::instance()->IsAvailableAD(ad); }

void ZK_AD_Logic::PlayAD(const std::string& ad) {
  ZK_Analytics_Logic* analytics = ZK_Analytics_Logic::instance();
  // These events go out before the ad is asked to play, so ADReward counts requests and not
  // rewards paid.
  analytics->SendLogEvent(EAnalyticsType::ADReward, 0);
  analytics->SendLogEvent(ad, std::string("0"));
  analytics->SendLogEvent(EAnalyticsType::ADImpression, ad);
  ZK_AD_Interface::instance()->PlayAD(ad);
}

// Picks the reward by site name. The amount or id comes from the last matching request, except for
// the keys, a fixed three, and the skip, which has nothing stored. An unknown site returns early,
// leaving `_isADPlayer` and the log untouched.
void ZK_AD_Logic::RealAdPlayCompleted(const std::string& param) {
  ZK_CoreData* core = ZK_CoreData::instance();
  // Reward first, then the relay: the relay reaches its screen only while it is shown.
  if (param == ZK_AD_Interface::AD_MoreCoin) {
    core->AddMoneyNumber(_moneyValue, true);
    GameScreens::Get().CB_CloseSettlementSucceed();
  } else if (param == ZK_AD_Interface::AD_AddCoin) {
    core->AddMoneyNumber(_moneyValue, true);
    GameScreens::Get().CB_AddCoin();
  } else if (param == ZK_AD_Interface::AD_AddCard) {
    core->SetCardNumber(core->CardNumber() + 3);
    GameScreens::Get().CB_KeyNumberChanged();
  } else if (param == ZK_AD_Interface::AD_BossSkin) {
    ZK_SkinSystem::instance()->CB_AD_UnlockBossSkin(_bossSkinUID);
    GameScreens::Get().CB_UnlockBossSkin(_bossSkinUID);
  } else if (param == ZK_AD_Interface::AD_UnlockTheme) {
    ZK_SceneManager::instance()->UnlockPlotLevel(_unlcokPlotType);
    GameScreens::Get().CB_UnlockTheme(_unlcokPlotType);
  } else if (param == ZK_AD_Interface::AD_UnlockTail) {
    ZK_TrailingSystem::instance()->UnlockTrailing(_unlockTrailingUID);
    GameScreens::Get().CB_UnlockTrailing(_unlockTrailingUID);
  } else if (param == ZK_AD_Interface::AD_Skip) {
    ZK_SceneManager::instance()->CB_Skip();
  } else {
    return;
  }
  core->_isADPlayer = false;
  Log::Info("~~~AD reward paid: " + param + " (coins " + std::to_string(core->MoneyNumber()) + ", keys " +
            std::to_string(core->CardNumber()) + ")");
}

// `what` names the setting in the log; a refused or failed address is logged and the caller is not
// told.
void ZK_AD_Logic::OpenPage(const std::string& url, const char* what) {
  // The address comes from content: only a web address may reach the browser.
  if (!IsWebAddress(url)) {
    Log::Error(std::string("~~~") + what + ": the setting is not an http(s) address, nothing opened");
    return;
  }
  if (!Platform::OpenURL(url)) Log::Error(std::string("~~~") + what + ": the browser did not open " + url);
}

void ZK_AD_Logic::Open_GDPR() { OpenPage(ServicesSettings::Get().privacyPolicyUrl, "privacyPolicyUrl"); }

void ZK_AD_Logic::Open_Evaluate() { OpenPage(ServicesSettings::Get().storePageUrl, "storePageUrl"); }

// Reports the start of the current level. LevelPlay goes out on each call, LevelUser only when the
// level number differs from the one recorded last. With index 4 the number is 5: the first call
// records 5 and sends both, and a replay sends LevelPlay alone. Plot levels keep that number per
// level type, normal levels keep one in the archive.
void ZK_AD_Logic::AddGameNumberAD() {
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  ZK_Analytics_Logic* analytics = ZK_Analytics_Logic::instance();
  const ELevelType type = scene->CurLevelType();

  if (type != ELevelType::Normal) {
    analytics->SendLogEvent(EAnalyticsType::LevelPlay, 0);
    // The catalogue owns the plot progress and hands it back to the archive.
    auto record = scene->_plotPackageArchiveInfo.find(type);
    if (record == scene->_plotPackageArchiveInfo.end()) {
      Log::Error("~~~AddGameNumberAD: no plot package progress for " + LevelTypeName(type));
      return;
    }
    const int n = record->second._curLevelIndex + 1;
    if (record->second._levelIndexData == n) return;
    // `record` points into the catalogue's own map, so this changes the entry itself. It has to
    // come before the progress is handed back, or the archive would get the old number.
    record->second._levelIndexData = n;
    scene->HandBackPlotProgress();
    analytics->SendLogEvent(EAnalyticsType::LevelUser, 0);
    // The level type is part of the event name, as in "ThemeUser-Space", and the level number is
    // its value.
    analytics->SendLogEvent(AnalyticsTypeName(EAnalyticsType::ThemeUser) + "-" + LevelTypeName(type), std::to_string(n));
    return;
  }

  const int n = scene->_archiveInfo._curLevelIndex + 1;
  analytics->SendLogEvent(EAnalyticsType::LevelPlay, std::to_string(n));
  ZK_CoreData* core = ZK_CoreData::instance();
  if (core->_archivedData._levelIndexData == n) return;
  // Runs only for a number not recorded yet, so replaying a level leaves the archive's level data
  // alone.
  core->RefreshLevelData(n);
  analytics->SendLogEvent(EAnalyticsType::LevelUser, n);
}

void ZK_AD_Logic::Vibrate(int time, int power) {
  // The setting is read on each call, so switching vibration off takes effect from the next one.
  if (!ZK_CoreData::instance()->IsVibrate()) return;
  ZK_SDK::instance()->Vibrate(time, power);
}

}  // namespace tiptoe
