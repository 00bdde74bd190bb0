// A night level as the player gets it: started at once from the command line,
// the run shows with the HUD's night mask, whose hole walks with the agent.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/SUIFW/UIManager.h"
#include "game/player/ZK_Character.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;

class DarkLevelTest : public GameRun {};

TEST_F(DarkLevelTest, TheRunShowsAloneAndTheNightMaskFollowsTheAgent) {
  GameBootOptions options = Plot(ELevelType::Dark);
  // The checks read the HUD's forms through UIManager, so the run is booted with its screens on.
  options.screens = true;
  Boot(options, "dark_01");
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  Step(3, GameBoot::kDefaultHeadlessDt);
  EXPECT_FALSE(D::Shown("Main")) << "the main screen must not open over the run";
  EXPECT_TRUE(D::Visible("Game", "GameRoot"));
  ASSERT_TRUE(D::Visible("Game", "DarkMask"));

  auto* mask = screens::Get<RectTransform>(UIManager::GetInstance()->GetUI("Game")->gameObject(), "DarkMask");
  ASSERT_NE(mask, nullptr);
  ZK_Character* agent = ZK_Character::existing();
  // Agent and mask are read at the same moment, before the walk, so that both differences below
  // cover the same stretch of it.
  const Vec3 agentBefore = agent->transform()->position();
  const Vec2 maskBefore = mask->anchoredPosition;
  // The finger walks the agent north towards the exit after a wait.
  ASSERT_TRUE(StepUntil([&] { return agent->transform()->position().z > agentBefore.z + 4; }, 400));
  // The wait ends in the frame where the agent passes the mark; one more frame gives the mask time
  // to take up that position.
  Step(1, GameBoot::kDefaultHeadlessDt);
  const Vec2 moved = mask->anchoredPosition - maskBefore;
  // The mask moves in its own canvas units, not in world units: a walk of more than 4 along z has
  // to shift it by more than 100 upwards.
  EXPECT_GT(moved.y, 100) << "north is up the screen: the hole goes up with the agent";
  // A bound relative to the climb: when the mask has risen by 120, it may have drifted sideways by
  // less than 30.
  EXPECT_LT(std::abs(moved.x), std::abs(moved.y) / 4) << "the agent went straight up";
}

TEST_F(DarkLevelTest, TheNightFallsOnTheFloorWithTheHudDrawnAboveIt) {
  GameBootOptions options = Plot(ELevelType::Dark);
  options.screens = true;
  Boot(options, "dark_01");
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  Step(3, GameBoot::kDefaultHeadlessDt);
  // Sorting order of the canvas that the object is drawn on. A missing object or one without a
  // canvas counts as 0, which is why the objects are asserted to exist before their orders are
  // compared.
  auto order = [](GameObject* go) {
    const Canvas* c = go ? go->GetComponentInParent<Canvas>() : nullptr;
    return c ? c->effectiveSortingOrder() : 0;
  };
  GameObject* mask = screens::Find(UIManager::GetInstance()->GetUI("Game")->gameObject(), "DarkMask");
  ASSERT_TRUE(mask && mask->activeInHierarchy());
  // The level number sits on a form of its own, GameTop, so a row names its form as well as the
  // child.
  const struct {
    const char* form;
    const char* child;
  } hud[] = {{"Game", "BtnBack"}, {"Game", "BtnReSet"}, {"Game", "BtnSkip"}, {"Game", "ImgCoinBg"}, {"GameTop", "TextLevelNum"}};
  for (const auto& c : hud) {
    GameObject* go = screens::Find(UIManager::GetInstance()->GetUI(c.form)->gameObject(), c.child);
    ASSERT_NE(go, nullptr) << c.child;
    EXPECT_TRUE(go->activeInHierarchy()) << c.child;
    // Strictly greater: a control that shares the mask's order fails too.
    EXPECT_GT(order(go), order(mask)) << c.child << " is drawn under the night";
  }
}

}  // namespace
}  // namespace tiptoe::test
