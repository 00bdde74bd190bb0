// The skills' guide levels played with the screens on, as the program runs
// them: the cage opened with its key pauses the game and hands over to the
// skill guide two seconds later; its OK unlocks the skill, resumes play, and
// the HUD offers the skill's button for the rest of the level (a passive
// skill has no button, so its OK resumes play without the icon flight). The program's
// boot moves the physics steps against the finger's times, so every step
// phase is played.
#include <algorithm>
#include <tuple>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/SUIFW/UIManager.h"
#include "game/items/ESkillType.h"
#include "game/items/ZK_ItemSystem.h"
#include "game/items/ZK_SkillBase.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_FloorData.h"
#include "game/props/ZK_Prop_Cage.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"
#include "tests/game/level/GameRun.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

struct GuideRun {
  const char* finger;  // also the floor's name
  int level;
  ESkillType skill;
  const char* button;  // the skill's HUD button; none for a passive skill
};

class GuideLevel : public GameRun {
 protected:
  void BootGuide(const GuideRun& run, int phaseFrames) {
    // 0.025 s frames against 0.02 s steps: four frames give the four phases.
    Step(phaseFrames, GameBoot::kDefaultHeadlessDt);
    GameBootOptions options = Level(run.level);
    options.screens = true;
    Boot(options, run.finger);
  }
  /// Plays up to the cage and through its guide; false (with a failure) when the guide never came.
  bool PlayThroughTheGuide(const GuideRun& run) {
    if (!StepUntilState(S::Pause, 400)) {
      ADD_FAILURE() << "the cage was not opened";
      return false;
    }
    ZK_SkillBase* skill = ZK_SkillSystem::instance()->GetSkill(run.skill);
    EXPECT_FALSE(skill->_isUnlock);

    Step(76, GameBoot::kDefaultHeadlessDt);  // 1.9 s into the pause
    EXPECT_FALSE(ScreenDriver::Shown("Guide"));
    Step(4, GameBoot::kDefaultHeadlessDt);
    if (!ScreenDriver::Shown("Guide")) {
      ADD_FAILURE() << "no guide two seconds after the cage opened";
      return false;
    }
    EXPECT_EQ(game().GameState(), S::Pause);
    GameObject* icon = screens::Find(UIManager::existing()->GetUI("Guide")->gameObject(), "imgIcon");
    EXPECT_TRUE(icon && icon->GetComponent<Image>()->texture()) << "the skill's icon is missing from the guide";

    if (!StepUntilState(S::Playing, 100)) {
      ADD_FAILURE() << "the guide's OK did not resume play";
      return false;
    }
    EXPECT_TRUE(skill->_isUnlock);
    EXPECT_FALSE(ScreenDriver::Shown("Guide"));
    return true;
  }
  /// The skill's HUD button shows once its icon has flown in (1.6 s), or at once when a coin cuts the flight short.
  bool ButtonLands(const GuideRun& run) {
    return StepUntil([&] { return ScreenDriver::Visible("Game", run.button); }, 80);
  }
  /// A passive skill acts by itself: no icon flies to the HUD after its guide, for the whole flight's time.
  bool NoIconFlies() {
    for (int i = 0; i < 80; ++i, Step(1, GameBoot::kDefaultHeadlessDt))
      if (ScreenDriver::Visible("Game", "ImgItemIcon")) return false;
    return true;
  }
  ZK_Prop_Cage* Cage() {
    ZK_FloorData* floor = scene()._curLevelData.Get();
    return floor ? floor->gameObject()->GetComponentInChildren<ZK_Prop_Cage>() : nullptr;
  }
};

void PrintTo(const GuideRun& c, std::ostream* os) {
  CaseFields(os)
      .Field("finger", c.finger)
      .Field("level", c.level)
      .Field("skill", SkillTypeName(c.skill))
      .Field("button", c.button);
}

const GuideRun kGun{"c2_l04", 14, ESkillType::Gun, "BtnGun"};
const GuideRun kPotion{"c1_l05", 5, ESkillType::Potion, "BtnPotion"};
const GuideRun kShoe{"c3_l03", 23, ESkillType::Shoe, nullptr};
const GuideRun kBriefcase{"c5_l03", 43, ESkillType::Briefcase, nullptr};
const GuideRun kReducer{"c4_l04", 34, ESkillType::Reducer, "BtnReducer"};

class EveryGuideLevel : public GuideLevel, public ::testing::WithParamInterface<std::tuple<GuideRun, int>> {};

TEST_P(EveryGuideLevel, TheCageHandsItsSkillOverThroughTheGuide) {
  const auto& [run, phase] = GetParam();
  BootGuide(run, phase);
  ASSERT_TRUE(PlayThroughTheGuide(run));
  // The gun's finger picks up a coin just after the guide, while the icon is
  // still flying in: the button must land all the same.
  if (run.button) {
    EXPECT_TRUE(ButtonLands(run));
  } else {
    EXPECT_TRUE(NoIconFlies()) << "a passive skill's guide flew an icon to the HUD";
    // The briefcase pays from the level it is handed over on.
    if (run.skill == ESkillType::Briefcase) {
      EXPECT_GT(scene().CurrLevelMoneyNumber(), scene()._curLevelInfo._moneyNumber);
    }
  }
  ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 400));
}

INSTANTIATE_TEST_SUITE_P(StepPhases, EveryGuideLevel,
                         ::testing::Combine(::testing::Values(kGun, kPotion, kShoe, kReducer, kBriefcase),
                                            ::testing::Values(0, 1, 2, 3)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).finger) + "_phase" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST_F(GuideLevel, ThePotionHandedOverOnItsGuideLevelIsDrunkFromItsButton) {
  BootGuide(kPotion, 0);
  ASSERT_TRUE(PlayThroughTheGuide(kPotion));
  ASSERT_TRUE(ButtonLands(kPotion));
  ASSERT_TRUE(ScreenDriver::Press("Game", "BtnPotion"));
  Step(1, GameBoot::kDefaultHeadlessDt);
  EXPECT_TRUE(ZK_ItemSystem::AgentIsPotioning());
  EXPECT_EQ(ZK_SkillSystem::instance()->GetSkill(ESkillType::Potion)->SkillState(), ESkillState::CoolDown);
  ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 400)) << "the potioned agent did not reach the exit";
}

// The sneakers are passive: once the guide's OK unlocks them, the agent the
// same finger steers runs faster than it did before the cage.
TEST_F(GuideLevel, TheSneakersHandedOverOnTheirGuideLevelSpeedTheAgentUp) {
  BootGuide(kShoe, 0);
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  ZK_SkillSystem& skills = *ZK_SkillSystem::instance();
  EXPECT_FLOAT_EQ(skills.SpeedUp(), 1.f) << "faster before the sneakers were found";
  ASSERT_TRUE(PlayThroughTheGuide(kShoe));
  EXPECT_GT(skills.SpeedUp(), 1.f);
  // The winning finger's first run after the guide: the full-deflection
  // steering speed, raised by the sneakers' bonus.
  Rigidbody* body = ZK_Character::existing()->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  ASSERT_TRUE(StepUntil([&] { return glm::length(body->velocity() * Vec3(1, 0, 1)) > 13.2f; }, 80))
      << "the agent never ran faster than the plain steering speed";
  ASSERT_TRUE(StepUntilState(S::SettlementSucceed, 400));
}

// A player who has the potion already (from an older archive, or the developer
// panel) opens the same cage without being stopped: no pause and no guide.
TEST_F(GuideLevel, ThePotionsCageShowsNoGuideOnceThePotionIsUnlocked) {
  BootGuide(kPotion, 0);
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  ZK_SkillSystem::instance()->GetSkill(ESkillType::Potion)->_isUnlock = true;
  ZK_Prop_Cage* cage = Cage();
  ASSERT_NE(cage, nullptr);
  ASSERT_TRUE(StepUntil([&] { return cage->_objPotionEff && cage->_objPotionEff->activeSelf(); }, 200))
      << "the cage was not opened";
  Step(120, GameBoot::kDefaultHeadlessDt);  // past the guide's two seconds
  EXPECT_EQ(game().GameState(), S::Playing);
  EXPECT_FALSE(ScreenDriver::Shown("Guide"));
  EXPECT_EQ(std::count(states.begin(), states.end(), S::Pause), 0);
}

}  // namespace
}  // namespace tiptoe::test
