// The guide: which chapter level introduces which skill, when a level is the
// guide level, and the confirmation that ends the pause.
#include "game/core/ZK_Game.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_NewbieGuide.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace tiptoe::test {
namespace {

class NewbieGuideTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    Start();
    // Before the catalogue exists, so the skills mark no guide levels of their own; all locked.
    skills = ZK_SkillSystem::instance();
    skills->Init();
    GameObject::Create("SceneManager")->AddComponent<ZK_SceneManager>();
    scene = ZK_SceneManager::instance();
    scene->Init();
  }
  /// Plays main-line level `number` (1-based).
  bool IsGuideLevel(int number) {
    scene->_archiveInfo._curLevelIndex = number - 1;
    scene->CalculateCurChapterInfo();
    return scene->IsGuideFloor();
  }
  ZK_SceneManager* scene = nullptr;
  ZK_SkillSystem* skills = nullptr;
};

TEST_F(NewbieGuideTest, SkillIsIntroducedOnItsUnlockLevelWhileLocked) {
  ASSERT_GE(scene->_chapterList.size(), 2u);
  ASSERT_EQ(scene->_chapterList[0]._beginNumber, 1);
  ASSERT_EQ(scene->_chapterList[0]._endNumber, 10);
  scene->CalculateGuide(3, 3);  // the potion, unlocked from level 3
  EXPECT_EQ(scene->_chapterList[0]._guideIndex, 3);
  EXPECT_FALSE(IsGuideLevel(2));
  EXPECT_TRUE(IsGuideLevel(3));
  EXPECT_FALSE(IsGuideLevel(4));
  skills->GetSkill(ESkillType::Potion)->_isUnlock = true;  // unlocked some other way: no guide any more
  EXPECT_FALSE(IsGuideLevel(3));
}

TEST_F(NewbieGuideTest, LastLevelOfAChapterGetsNoGuideAndTheLaterSkillWinsAChapter) {
  scene->CalculateGuide(1, 10);  // names the next chapter's position 0, which is no level
  EXPECT_EQ(scene->_chapterList[0]._guideIndex, -1);
  EXPECT_EQ(scene->_chapterList[1]._guideIndex, 0);
  for (int level = 1; level <= 20; ++level) EXPECT_FALSE(IsGuideLevel(level)) << level;

  scene->CalculateGuide(2, 4);
  scene->CalculateGuide(5, 7);
  EXPECT_EQ(scene->_chapterList[0]._skillType, 5);
  EXPECT_FALSE(IsGuideLevel(4));
  EXPECT_TRUE(IsGuideLevel(7));
}

TEST_F(NewbieGuideTest, ConfirmationUnlocksFliesButtonSkillsInAndResumes) {
  ZK_Game* game = ZK_Game::instance();
  const EGameState before = game->GameState();
  game->GamePause(true);
  ZK_NewbieGuide::instance()->Init();
  screens.calls.clear();
  ZK_NewbieGuide::instance()->ConfirmGuide(1);
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"GuideUnlockItem 1"}));
  EXPECT_TRUE(skills->GetSkill(ESkillType::Gun)->_isUnlock);
  EXPECT_EQ(game->GameState(), before);
  screens.calls.clear();
  ZK_NewbieGuide::instance()->ConfirmGuide(4);  // the shoe acts by itself: nothing flies
  EXPECT_TRUE(screens.calls.empty());
  EXPECT_TRUE(skills->GetSkill(ESkillType::Shoe)->_isUnlock);
}

}  // namespace
}  // namespace tiptoe::test
