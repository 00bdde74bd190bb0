#pragma once
// Calls from one game system into another that is built and shipped on its own
// schedule (screens, progression, services, audio). The caller goes through a
// slot here; the provider fills the slot when it starts. An empty slot does
// nothing, so a system can run (and be tested) before its neighbours exist.
// Once caller and provider both exist, prefer a direct call and drop the slot.
//
// Add a slot next to the others of its provider, named after the operation:
//   std::function<void()> refreshShowMoneyText;   // UI coordinator
// and call it with CallHook(GameHooks::Get().refreshShowMoneyText).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathUtil.h"
#include "game/core/EGameState.h"

namespace tiptoe {

class Component;
class GameObject;
class Transform;

struct GameHooks {
  // ---- game loop ----
  /// ZK_Game's current state (the player's archive counts play time only while Playing).
  std::function<EGameState()> gameState;

  // ---- UI coordinator and screens ----
  std::function<void()> initUICoordinator;              // UI_Diplomats init (registers for GameState)
  std::function<bool()> showsLoadingScreen;             // true: the coordinator opens "Test" with its loader
  std::function<void()> showChestRoom;                  // close normal forms, show "ChestRoom"
  std::function<void()> refreshUIColor;                 // UIManager RefreshUIColor
  /// UI_Diplomats.RefreshShowMoneyText(isDelay): show the archive's coin count again;
  /// isDelay lets the shown number catch up with a flying-coin effect.
  std::function<void(bool isDelay)> refreshShowMoneyText;
  std::function<void()> refreshSignIn;                  // UI_Diplomats.RefreshSignIn
  std::function<void()> refreshTask;                    // UI_Diplomats.RefreshTask
  std::function<void(const std::string& formName)> showUI;  // UI_Diplomats.ShowUI ("Guide" from the cage)
  std::function<void()> keyNumberChanged;                // UI_Diplomats.CB_KeyNumberChanged (chest key taken)
  std::function<void(int)> guideUnlockItem;             // UI_Diplomats.GuideUnlockItem(ESkillType)
  std::function<std::string(int)> showText;             // LanguageMgr.ShowText(text id)
  /// UI_Diplomats.CB_RefreshGetItem: the skill screen and in-level item display after an upgrade.
  std::function<void()> cbRefreshGetItem;
  /// UI_Diplomats relays after a rewarded ad paid out; each reaches its screen only while shown.
  std::function<void()> cbCloseSettlementSucceed;
  std::function<void()> cbAddCoin;
  std::function<void(int skinUid)> cbUnlockBossSkin;
  std::function<void(int levelType)> cbUnlockTheme;
  std::function<void(int trailingUid)> cbUnlockTrailing;

  // ---- progression (skins, trails, rewards, sign-in, tasks, guide) ----
  std::function<void()> initNewbieGuide;
  std::function<void()> initSkins;
  std::function<void()> initRewards;
  std::function<void()> initTrails;
  std::function<void()> initSignIn;
  std::function<void()> initTasks;
  std::function<void()> stopTryOutTrailing;             // trails
  std::function<void()> tryOutTrailing;                 // trails: the try-out pick-up was taken
  std::function<void(Vec3)> setGuideItemStartPos;       // newbie guide: where the unlocked item flies from
  std::function<bool()> tryTrailingIsAllUnlocked;       // trails
  std::function<void(int, int)> rewardSettlement;       // rewards: pay (ERewardType, value)
  std::function<int()> chestRoomCount;                  // rewards: chest-room entries of the chest list
  std::function<void()> checkAllTask;                   // tasks
  std::function<bool(int)> skinExists;                  // skins: a skin with this Uid
  std::function<std::string(int)> skinSite;             // skins: model template of the skin with this Uid
  // ---- services (ads, native bridge, analytics, notifications) ----
  std::function<void()> initAdLogic;
  std::function<void()> addGameNumberAD;                // run counted, level-start analytics
  std::function<void(int)> sdkSetLevel;                 // native bridge SetLevel
  std::function<void(const std::string&)> analyticsLevelDeath;
  std::function<void()> initNotifications;
  // ---- services (ads, native bridge, analytics, notifications) ----
  /// ZK_AD_Logic.Vibrate: vibrates only when the player enabled vibration.
  std::function<void(int time, int power)> vibrate;
  /// ZK_Analytics_Logic.SendLogEvent(EAnalyticsType(eventType), value) with an int value
  /// (the archive sends NewUser = 10 with 0 on a first start).
  std::function<void(int eventType, int value)> sendLogEventInt;

  // ---- audio ----
  /// ZK_AudioPlayback.AudioOnOff(set): sound effects on or off.
  std::function<void(bool set)> audioOnOff;
  /// ZK_AudioPlayback.BGMOnOff(set, tempPlay): music on or off; the archive passes tempPlay true.
  std::function<void(bool set, bool tempPlay)> bgmOnOff;

  /// The process-wide slots; reset (emptied) by SingletonRegistry::ResetAll.
  static GameHooks& Get();
};

/// Calls `hook` when a provider filled it; returns the provider's answer or `fallback`.
template <class R, class... P, class... A>
R CallHookOr(const std::function<R(P...)>& hook, R fallback, A&&... args) {
  return hook ? hook(std::forward<A>(args)...) : fallback;
}

template <class... P, class... A>
void CallHook(const std::function<void(P...)>& hook, A&&... args) {
  if (hook) hook(std::forward<A>(args)...);
}

}  // namespace tiptoe
