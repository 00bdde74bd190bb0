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

#include "engine/math/MathUtil.h"
#include "game/core/EGameState.h"

namespace tiptoe {

class GameObject;
class Transform;
struct SSkinInfo;
struct STrailingInfo;

struct GameHooks {
  // ---- game loop ----
  /// ZK_Game's current state (the player's archive counts play time only while Playing).
  std::function<EGameState()> gameState;
  std::function<void(bool)> gamePause;                  // ZK_Game.GamePause
  std::function<Transform*()> levelRotationRoot;        // ZK_SceneManager: the floor's rotating root
  std::function<int()> passedMainLevels;                // ZK_SceneManager: main-line levels passed

  // ---- agents ----
  std::function<void(const SSkinInfo&)> refreshCharacterSkin;          // ZK_Character.RefreshSkin
  std::function<void(const STrailingInfo&)> refreshCharacterTrailing;  // ZK_Character.RefreshTrailing
  std::function<Vec3()> characterSpaceDir;              // ZK_Character._spaceDir

  // ---- skills ----
  std::function<void(int)> unlockSkill;                 // ZK_SkillSystem.UnlockSkill(ESkillType)
  std::function<bool(int)> isActiveSkill;               // the skill is used by a button

  // ---- UI coordinator and screens ----
  /// UI_Diplomats.RefreshShowMoneyText(isDelay): show the archive's coin count again;
  /// isDelay lets the shown number catch up with a flying-coin effect.
  std::function<void(bool isDelay)> refreshShowMoneyText;
  std::function<void()> refreshSignIn;                  // UI_Diplomats.RefreshSignIn
  std::function<void()> refreshTask;                    // UI_Diplomats.RefreshTask
  std::function<void(const std::string&)> showUI;       // UI_Diplomats.ShowUI(form name)
  std::function<void(int)> guideUnlockItem;             // UI_Diplomats.GuideUnlockItem(ESkillType)
  std::function<std::string(int)> showText;             // LanguageMgr.ShowText(text id)

  // ---- progression (skins, trails, rewards, sign-in, tasks, guide) ----
  // ---- services (ads, native bridge, analytics, notifications) ----
  /// ZK_Analytics_Logic.SendLogEvent(EAnalyticsType(eventType), value) with an int value
  /// (the archive sends NewUser = 10 with 0 on a first start).
  std::function<void(int eventType, int value)> sendLogEventInt;

  // ---- audio ----
  /// ZK_AudioPlayback.AudioOnOff(set): sound effects on or off.
  std::function<void(bool set)> audioOnOff;
  /// ZK_AudioPlayback.BGMOnOff(set, tempPlay): music on or off; the archive passes tempPlay true.
  std::function<void(bool set, bool tempPlay)> bgmOnOff;

  // ---- effects ----
  /// Zk_EffectManager.PlayEffect: a pooled effect played at a world position;
  /// the effect object, or null when the effect manager is not there.
  std::function<GameObject*(const std::string& templatePath, const Vec3& position)> playEffect;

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
