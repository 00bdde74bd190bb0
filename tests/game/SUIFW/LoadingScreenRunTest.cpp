// The whole start-up with the loading screen carrying the loader: the bar
// climbs while the main scene loads, and the loader on the form starts the
// game's second stage, once. The real screen coordinator opens "Test" on
// Loading and closes the normal forms on GameMain.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/SUIFW/UIManager.h"
#include "game/SUIFW/ui_test.h"
#include "game/level/ZK_SceneLoading.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {

class LoadingScreenRunTest : public GameRun {};

TEST_F(LoadingScreenRunTest, TheLoadingFormsLoaderHandsOverToTheGame) {
  GameBootOptions options;
  options.screens = true;
  Boot(options);
  EXPECT_EQ(GameObject::Find("Loading"), nullptr) << "no stand-alone loader when the screen carries it";
  std::vector<float> bar;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* form = dynamic_cast<ui_test*>(UIManager::existing() ? UIManager::existing()->GetUI("Test") : nullptr);
        if (form && form->IsShow()) bar.push_back(form->slider()->value());
        return ZK_Game::existing()->GameState() == EGameState::GameMain;
      },
      600));
  // At least 40 frames of loading screen, the bar never going back, ending (nearly) full.
  EXPECT_GE(bar.size(), 40u);
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  EXPECT_GE(bar.back(), 0.97f);  // read in the same frame call as the loader, so up to one step behind
  EXPECT_EQ(std::count(states.begin(), states.end(), EGameState::GameMain), 1);
  Step(3, GameBoot::kDefaultHeadlessDt);
  EXPECT_FALSE(UIManager::GetInstance()->GetUI("Test")->IsShow()) << "entering the main screen closed the loading screen";
  EXPECT_EQ(std::count(states.begin(), states.end(), EGameState::GameMain), 1) << "Init ran once";
}

}  // namespace tiptoe::test
