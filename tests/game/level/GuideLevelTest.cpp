// The gun's guide level played with the screens on, as the program runs it:
// the cage opened with its key pauses the game and hands over to the skill
// guide two seconds later; its OK unlocks the gun, resumes play, and the HUD
// offers the gun button for the rest of the level. The program's boot moves
// the physics steps against the finger's times, so every step phase is played.
#include "engine/ui/Image.h"
#include "game/SUIFW/UIManager.h"
#include "game/items/ZK_SkillBase.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/GameRun.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

class GunGuideLevel : public GameRun, public ::testing::WithParamInterface<int> {};

TEST_P(GunGuideLevel, TheCageHandsTheGunOverThroughTheGuide) {
  // 0.025 s frames against 0.02 s steps: four frames give the four phases.
  Step(GetParam(), GameBoot::kDefaultHeadlessDt);
  GameBootOptions options = Level(14);
  options.screens = true;
  Boot(options, "c2_l04");
  ASSERT_TRUE(StepUntilState(S::Pause, 400)) << "the cage was not opened";
  ZK_SkillBase* gun = ZK_SkillSystem::instance()->GetSkill(ESkillType::Gun);
  ASSERT_NE(gun, nullptr);
  EXPECT_FALSE(gun->_isUnlock);

  Step(76, GameBoot::kDefaultHeadlessDt);  // 1.9 s into the pause
  EXPECT_FALSE(ScreenDriver::Shown("Guide"));
  Step(4, GameBoot::kDefaultHeadlessDt);
  ASSERT_TRUE(ScreenDriver::Shown("Guide"));
  EXPECT_EQ(game().GameState(), S::Pause);
  GameObject* icon = screens::Find(UIManager::existing()->GetUI("Guide")->gameObject(), "imgIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon->GetComponent<Image>()->texture(), nullptr) << "the gun's icon is missing from the guide";

  ASSERT_TRUE(StepUntilState(S::Playing, 100)) << "the guide's OK did not resume play";
  EXPECT_TRUE(gun->_isUnlock);
  EXPECT_FALSE(ScreenDriver::Shown("Guide"));
  // The finger picks up a coin just after the guide, while the gun's icon is
  // still flying in: the button must be there all the same.
  Step(60, GameBoot::kDefaultHeadlessDt);
  EXPECT_TRUE(ScreenDriver::Visible("Game", "BtnGun"));
  ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 400));
}

INSTANTIATE_TEST_SUITE_P(StepPhases, GunGuideLevel, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace tiptoe::test
