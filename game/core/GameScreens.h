#pragma once
// What the game's logic asks of its screens: open the coordinator, open a
// form, and relay a change to whichever form shows it. The program registers
// the UI coordinator (UI_Diplomats) here at start-up; a run without screens
// (tests, levelbot) registers NoScreens. This is the one seam between logic
// and forms, so a test can stand in for the screens and see every relay.
#include <string>

namespace tiptoe {

enum class ELevelType : int;

class GameScreens {
 public:
  virtual ~GameScreens() = default;

  /// The screens registered at start-up. None registered is a programmer
  /// error: it is logged, and the call then reaches no screen.
  static GameScreens& Get();
  /// Registers `screens` (not owned; it outlives the run or is replaced first).
  static void Register(GameScreens& screens);

  /// Starts the coordinator once the game object exists (it follows the game states from then on).
  virtual void Init() = 0;
  /// True when a loading form carries the scene loader, so the program need not.
  virtual bool ShowsLoadingScreen() const = 0;
  /// Closes the normal forms and opens the chest room.
  virtual void ShowChestRoom() = 0;
  /// Opens the form `name` ("Guide" from the cage).
  virtual void OpenForm(const std::string& name) = 0;

  // ---- relays: each reaches its form only while that form is shown ----
  /// Shows the archive's coin count again; `isDelay` lets the number catch up with a flying-coin effect.
  virtual void RefreshShowMoneyText(bool isDelay) = 0;
  virtual void RefreshSignIn() = 0;
  virtual void RefreshTask() = 0;
  virtual void GuideUnlockItem(int skillType) = 0;
  /// A chest key was taken or paid.
  virtual void CB_KeyNumberChanged() = 0;
  /// The skill screen and the in-level item display after an upgrade.
  virtual void CB_RefreshGetItem() = 0;
  // After a rewarded ad paid out.
  virtual void CB_CloseSettlementSucceed() = 0;
  virtual void CB_AddCoin() = 0;
  virtual void CB_UnlockBossSkin(int skinUid) = 0;
  virtual void CB_UnlockTheme(ELevelType type) = 0;
  virtual void CB_UnlockTrailing(int trailingUid) = 0;
};

}  // namespace tiptoe
