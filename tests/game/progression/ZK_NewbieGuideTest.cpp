// The guide's part between the cage and the "Guide" form.
#include "game/core/GameHooks.h"
#include "game/core/ZK_Game.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/progression/ZK_NewbieGuide.h"
#include "support/GameFixture.h"

namespace tiptoe::test {
namespace {

class NewbieGuideTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameHooks& h = GameHooks::Get();
    h.showUI = [this](const std::string& form) { calls.push_back("show " + form); };
    ZK_SkillSystem::instance()->Init();
    h.guideUnlockItem = [this](int type) { calls.push_back("fly " + std::to_string(type)); };
  }
  std::vector<std::string> calls;
};

TEST_F(NewbieGuideTest, CagePausesAndTheFormFollowsTwoSecondsLater) {
  ZK_Game* game = ZK_Game::instance();
  const EGameState before = game->GameState();
  ZK_NewbieGuide* guide = ZK_NewbieGuide::instance();
  guide->Init();
  guide->StartGuide(Vec3(2, 0.5f, -3));
  EXPECT_EQ(guide->_guideItemStartPos, Vec3(2, 0.5f, -3));
  EXPECT_EQ(game->GameState(), EGameState::Pause);
  Step(95, 0.02f);  // 1.9 s
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(guide->IsGuidePending());
  Step(6, 0.02f);
  EXPECT_EQ(calls, std::vector<std::string>{"show Guide"});
  // The game stays paused until the form is confirmed.
  Step(200, 0.02f);
  EXPECT_EQ(game->GameState(), EGameState::Pause);
  guide->ConfirmGuide(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"show Guide", "fly 1"}));
  EXPECT_TRUE(ZK_SkillSystem::instance()->GetSkill(ESkillType::Gun)->_isUnlock);
  EXPECT_EQ(game->GameState(), before);
}

TEST_F(NewbieGuideTest, SkillWithoutAButtonFliesNothing) {
  ZK_NewbieGuide::instance()->ConfirmGuide(4);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(ZK_SkillSystem::instance()->GetSkill(ESkillType::Shoe)->_isUnlock);
}

}  // namespace
}  // namespace tiptoe::test
