#pragma once
// The screens of a run that shows none: nothing opens, and every relay
// reaches nothing, as it would with no form shown.
#include "game/core/GameScreens.h"

namespace tiptoe {

class NoScreens final : public GameScreens {
 public:
  void Init() override {}
  bool ShowsLoadingScreen() const override { return false; }
  void ShowChestRoom() override {}
  void OpenForm(const std::string&) override {}
  void RefreshShowMoneyText(bool) override {}
  void RefreshSignIn() override {}
  void RefreshTask() override {}
  void GuideUnlockItem(int) override {}
  void CB_KeyNumberChanged() override {}
  void CB_RefreshGetItem() override {}
  void CB_CloseSettlementSucceed() override {}
  void CB_AddCoin() override {}
  void CB_UnlockBossSkin(int) override {}
  void CB_UnlockTheme(ELevelType) override {}
  void CB_UnlockTrailing(int) override {}

  /// The one shared instance (it holds nothing).
  static NoScreens& Shared() {
    static NoScreens none;
    return none;
  }
};

}  // namespace tiptoe
