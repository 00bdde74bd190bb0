#pragma once
// Where game logic meets the forms. It swaps whole screens on every game
// state change, and offers one relay per screen update the game needs; a
// relay reaches its form only while that form is loaded, of the expected
// class and shown, so game code never holds a form.
#include <any>
#include <string>

#include "engine/math/MathUtil.h"
#include "game/SUIFW/UIManager.h"
#include "game/core/EventParam.h"
#include "game/core/GameScreens.h"
#include "game/core/Singleton.h"
#include "game/types/ELevelType.h"

namespace tiptoe {

class UI_Diplomats : public Singleton<UI_Diplomats>, public GameScreens {
  friend class Singleton<UI_Diplomats>;

 public:
  /// Set on every entry into GameMain: the level being left was a plot level.
  bool _exitGameInPlot = false;

  /// Registers the state reaction on the event bus.
  void Init() override;
  bool ShowsLoadingScreen() const override { return true; }
  void ShowChestRoom() override;
  void OpenForm(const std::string& name) override { ShowUI(name); }
  void DoGameState(const EventParam* param);

  void ShowUI(const std::string& path, std::any initdata = {});
  void CloseUI(const std::string& path);
  void CloseAllNormalUI();
  UIManager* GetUIManager();
  void ShowTips(const std::string& tittle, const std::string& tips);
  void showGuide(Vec3 wPos);

  /// The form `name` when it is loaded, of class F and shown; else none.
  template <class F>
  static F* Reach(const std::string& name) {
    UIManager* ui = UIManager::existing();
    auto* form = ui ? dynamic_cast<F*>(ui->GetUI(name)) : nullptr;
    return form && form->IsShow() ? form : nullptr;
  }

  // ---- relays ----
  void RefreshShowMoneyText(bool isDelay) override;
  void PlayCoinEffect(Vec3 startPos);
  void CB_CloseSettlementSucceed() override;
  void CB_AddCoin() override;
  void CB_UnlockBossSkin(int id) override;
  void CB_UnlockTrailing(int id) override;
  void CB_UnlockTheme(ELevelType type) override;
  void CB_KeyNumberChanged() override;
  /// "GetItem": Refresh; "Game": RefreshItemNumberText (after a skill upgrade).
  void CB_RefreshGetItem() override;
  /// "SignInAndTask": the task rows; then the menu's task badge.
  void RefreshTask() override;
  /// "SignInAndTask": the calendar cells.
  void RefreshSignIn() override;
  void GuideUnlockItem(int type) override;
  void SwitchItemList();
  void RefreshItemNumberText();
  void HideCoinBG();
  void ShowCoinBG();
  void SetCoinBGBule();
  void SetCoinBG();
  void SetPlotRed();
  void SetSkinRed();
  void SetSkillRed();
  void SetTaskRed();
  void RefreshUIColor();

 private:
  UI_Diplomats() = default;
  bool _registered = false;
};

}  // namespace tiptoe
