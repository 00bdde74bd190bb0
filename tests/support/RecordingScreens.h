#pragma once
// Stands in for the game's screens and writes down every call the game logic
// makes on them, in order, as one line each ("CB_AddCoin",
// "refreshShowMoneyText delayed", "OpenForm Guide"). Registered by a test in
// place of the screens that GameFixture or GameBoot registered.
#include <string>
#include <vector>

#include "game/core/GameScreens.h"

namespace tiptoe::test {

class RecordingScreens final : public GameScreens {
 public:
  std::vector<std::string> calls;
  /// What ShowsLoadingScreen answers.
  bool showsLoadingScreen = false;

  /// Registers this recorder as the game's screens.
  RecordingScreens& Register() {
    GameScreens::Register(*this);
    return *this;
  }
  /// How often `call` was made.
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }

  void Init() override { calls.push_back("Init"); }
  bool ShowsLoadingScreen() const override { return showsLoadingScreen; }
  void ShowChestRoom() override { calls.push_back("ShowChestRoom"); }
  void OpenForm(const std::string& name) override { calls.push_back("OpenForm " + name); }
  void RefreshShowMoneyText(bool isDelay) override {
    calls.push_back(std::string("refreshShowMoneyText ") + (isDelay ? "delayed" : "now"));
  }
  void RefreshSignIn() override { calls.push_back("RefreshSignIn"); }
  void RefreshTask() override { calls.push_back("RefreshTask"); }
  void GuideUnlockItem(int skillType) override { calls.push_back("GuideUnlockItem " + std::to_string(skillType)); }
  void CB_KeyNumberChanged() override { calls.push_back("CB_KeyNumberChanged"); }
  void CB_RefreshGetItem() override { calls.push_back("CB_RefreshGetItem"); }
  void CB_CloseSettlementSucceed() override { calls.push_back("CB_CloseSettlementSucceed"); }
  void CB_AddCoin() override { calls.push_back("CB_AddCoin"); }
  void CB_UnlockBossSkin(int skinUid) override { calls.push_back("CB_UnlockBossSkin " + std::to_string(skinUid)); }
  void CB_UnlockTheme(ELevelType type) override {
    calls.push_back("CB_UnlockTheme " + std::to_string(static_cast<int>(type)));
  }
  void CB_UnlockTrailing(int trailingUid) override {
    calls.push_back("CB_UnlockTrailing " + std::to_string(trailingUid));
  }
};

}  // namespace tiptoe::test
