// The sign-in and task screen and the skill screen on the real start-up,
// worked through their controls by child name: claiming a day and a task,
// upgrading a skill with and without the coins, and the calendar opening by
// itself on the start that is due.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/progression/ZK_SignInSystem.h"
#include "game/progression/ZK_TaskSystem.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/screens/UI_IF_GetItem.h"
#include "game/screens/UI_IF_SignInAndTask.h"
#include "game/screens/UI_Item_Skill.h"
#include "game/screens/UI_Item_ToggleSignIn.h"
#include "game/screens/UI_Item_ToggleTask.h"
#include "game/ui/UIUtils.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

using D = ScreenDriver;
// Works the two screens through presses by child name and checks the results in three places: the
// cell on screen, the progression system behind it and the coin count. The systems are singletons
// that also feed the red dots on the menu, so some tests change them while a screen is closed and
// then look at what opening it shows. Data changes are checked straight after a press, while
// bursts and lights get a frame first. Tests about days restart the whole game on a chosen date
// with the archive kept.
constexpr float kDt = GameBoot::kDefaultHeadlessDt;

// Adds to the screens fixture a restart on the same archive, a reader for cell colours, the way
// into the calendar and a short form for dates.
class SignInTaskSkillScreensTest : public ScreensFixture {
 protected:
  /// Ends the process (archive written) and boots the game again on the same archive.
  void RestartToMain(const LocalDateTime& now) {
    // The save has to come first, because ResetAll drops the singletons that hold the state to be
    // written.
    data().RealSaveData();
    SingletonRegistry::ResetAll();
    // The old world is destroyed before the new one is built. Assigning make_unique alone would
    // construct the new World while the old one was still alive.
    world.reset();
    world = std::make_unique<World>();
    // The clock is set ahead of the boot because the start-up itself decides, from the date,
    // whether the calendar opens.
    Platform::SetFixedTime(now);
    BootToMain();
  }
  // A missing cell, or one without an Image, gives the clear colour, so a wrong name shows up as a
  // failed comparison and not as a null access.
  Color BackgroundOf(const std::string& form, const std::string& cell) {
    GameObject* go = Child(form, cell);
    auto* img = go ? go->GetComponent<Image>() : nullptr;
    return img ? img->color : Color::Clear();
  }
  // The menu button leads to the task page, so the calendar takes a second press on its tab. The
  // ASSERTs need a void function, and a failing one leaves this helper without stopping the
  // calling test.
  void OpenSignInAndTask(bool calendar) {
    ASSERT_TRUE(D::Press("Main", "BtnTask_CN"));
    if (calendar) {
      ASSERT_TRUE(D::Press("SignInAndTask", "ToggleSignIn"));
    }
    Step(1, kDt);
  }
  // Days share one month and differ by number; the hour is there to place two starts on the same
  // day.
  static LocalDateTime Day(int day, int hour = 10) { return {2026, 3, day, hour, 0, 0, 0}; }
};

TEST_F(SignInTaskSkillScreensTest, TaskButtonsOpenTheTaskPageAndTheTabsSwitchPages) {
  BootToMain();
  EXPECT_FALSE(D::Shown("SignInAndTask")) << "a new player's first start does not open the calendar";
  ASSERT_TRUE(D::Press("Main", "BtnTask_CN"));
  ASSERT_TRUE(D::Shown("SignInAndTask"));
  auto* form = Form<UI_IF_SignInAndTask>("SignInAndTask");
  // Guards the access to the first task cell further down, which needs at least one task.
  ASSERT_FALSE(ZK_TaskSystem::instance()->_taskList.empty());
  EXPECT_EQ(form->taskCells().size(), ZK_TaskSystem::instance()->_taskList.size());
  Step(1, kDt);
  // Read after a frame has passed so that the list has placed its rows. 1080 is the reference
  // width, so a smaller offset means the row lies within the page.
  const Vec2 firstRow = form->taskCells()[0]->GetComponent<RectTransform>()->anchoredPosition;
  EXPECT_LT(std::abs(firstRow.x), 1080.f) << "rows are laid out inside the list";
  EXPECT_EQ(form->signInCells().size(), 7u);
  EXPECT_TRUE(D::Visible("SignInAndTask", "ScrollViewTask"));
  EXPECT_FALSE(D::Visible("SignInAndTask", "ScrollViewSignIn"));
  EXPECT_TRUE(D::Visible("SignInAndTask", "objToggleTaskOn"));
  EXPECT_FALSE(D::Visible("SignInAndTask", "objToggleSignInOn"));

  ASSERT_TRUE(D::Press("SignInAndTask", "ToggleSignIn"));
  EXPECT_TRUE(D::Visible("SignInAndTask", "ScrollViewSignIn"));
  EXPECT_FALSE(D::Visible("SignInAndTask", "ScrollViewTask"));
  EXPECT_TRUE(D::Visible("SignInAndTask", "objToggleSignInOn"));
  EXPECT_TRUE(D::Visible("SignInAndTask", "objToggleTaskOff"));
  // Cell names count from 1 and the lists from 0: SignInDay3 belongs to index 2.
  EXPECT_EQ(TextOf("SignInAndTask", "SignInDay3/TextDes"), "Day 3");

  ASSERT_TRUE(D::Press("SignInAndTask", "BtnClose"));
  EXPECT_FALSE(D::Shown("SignInAndTask"));
  ASSERT_TRUE(D::Press("Main", "BtnTask_CN"));
  EXPECT_TRUE(D::Visible("SignInAndTask", "ScrollViewTask")) << "the task buttons always open on the tasks";
}

TEST_F(SignInTaskSkillScreensTest, ClaimingTodaysDayPaysItAndFlashesToFinished) {
  BootToMain();
  const int coins = data().MoneyNumber();
  // The coins and the day's reward are read before the claim, so the expected sum does not depend
  // on anything the claim changes.
  const int day1 = ZK_SignInSystem::instance()->_signInRewardList[0]._rewardValue;
  OpenSignInAndTask(true);
  EXPECT_TRUE(D::Visible("SignInAndTask", "SignInDay1/BtnGet"));
  EXPECT_EQ(TextOf("SignInAndTask", "SignInDay1/BtnGet/TextGet"), "Claim");
  EXPECT_FALSE(D::Visible("SignInAndTask", "SignInDay2/BtnGet")) << "tomorrow's day is not open yet";
  EXPECT_TRUE(D::Visible("SignInAndTask", "SignInDay2/RewardRoot"));
  // Press reports false for a button that is hidden, so nothing is claimed here.
  EXPECT_FALSE(D::Press("SignInAndTask", "SignInDay2/BtnGet"));

  // The payment, the stored state and the swap from button to check mark are all done when Press
  // returns. The burst is looked for one frame later.
  ASSERT_TRUE(D::Press("SignInAndTask", "SignInDay1/BtnGet"));
  EXPECT_EQ(data().MoneyNumber(), coins + day1);
  EXPECT_EQ(ZK_SignInSystem::instance()->_signInData._signInState[0], ESignInState::AlreadySignIn);
  EXPECT_FALSE(D::Visible("SignInAndTask", "SignInDay1/BtnGet"));
  EXPECT_FALSE(D::Visible("SignInAndTask", "SignInDay1/RewardRoot"));
  EXPECT_TRUE(D::Visible("SignInAndTask", "SignInDay1/ImgCheck"));
  Step(1, kDt);
  EXPECT_TRUE(D::Visible("SignInAndTask", "SignInDay1/EffMoney/Burst")) << "a coin day bursts at the cell";

  auto* cell = Form<UI_IF_SignInAndTask>("SignInAndTask")->signInCells()[0].Get();
  // The background goes from the completed colour through white to the finished one. A red channel
  // above the completed colour's shows the first half under way, and 0.4 s later the finished
  // colour must be reached exactly.
  Frames(0.15f);
  const Color mid = BackgroundOf("SignInAndTask", "SignInDay1");
  EXPECT_GT(mid.r, cell->_colorCompleted.r) << "on its way to white";
  Frames(0.4f);
  EXPECT_EQ(BackgroundOf("SignInAndTask", "SignInDay1"), cell->_colorFinished);

  // Reopened later the claimed day shows finished at once, without the flourish.
  ASSERT_TRUE(D::Press("SignInAndTask", "BtnClose"));
  // This helper steps a single frame, far less than the flourish above takes, so the finished
  // colour must have been set directly on opening.
  OpenSignInAndTask(true);
  EXPECT_EQ(BackgroundOf("SignInAndTask", "SignInDay1"), cell->_colorFinished);
  EXPECT_TRUE(D::Visible("SignInAndTask", "SignInDay1/ImgCheck"));
}

TEST_F(SignInTaskSkillScreensTest, CalendarOpensByItselfOnTheDueStartAndClaimingDayTwoKeepsDayOneOpen) {
  BootToMain();
  // A second start on a later day opens a second cell. Day 2 is then claimed while day 1 is still
  // open, which shows that days need not be taken in order.
  RestartToMain(Day(16));
  ASSERT_TRUE(D::Shown("SignInAndTask")) << "the first start of a later day opens the calendar";
  EXPECT_TRUE(D::Visible("SignInAndTask", "ScrollViewSignIn"));
  EXPECT_TRUE(D::Visible("SignInAndTask", "SignInDay1/BtnGet"));
  ASSERT_TRUE(D::Press("SignInAndTask", "SignInDay2/BtnGet"));
  EXPECT_TRUE(D::Visible("SignInAndTask", "SignInDay1/BtnGet")) << "an earlier open day stays claimable";
  EXPECT_TRUE(D::Visible("SignInAndTask", "SignInDay2/ImgCheck"));

  // Just the hour differs, 10 against 18. The first opening has to be remembered in the archive,
  // since the restart drops everything held in memory.
  RestartToMain(Day(16, 18));
  EXPECT_FALSE(D::Shown("SignInAndTask")) << "a later start on the same day does not open it again";
}

TEST_F(SignInTaskSkillScreensTest, ATrailDayMovesItsFrameAsideAndFlourishesAtTheButton) {
  BootToMain();
  // Each start on a new day opens one more cell: the first boot, then day 15, then day 16 make the
  // third one claimable.
  RestartToMain(Day(15));
  RestartToMain(Day(16));
  const SRewardData trail = ZK_SignInSystem::instance()->_signInRewardList[2];
  ASSERT_EQ(trail._rewardType, ERewardType::Trailing) << "the shipped calendar gives a trail on day 3";
  // The trail must still be locked, or the check after the claim would prove nothing.
  ASSERT_FALSE(ZK_TrailingSystem::instance()->CheckUnlocked(trail._rewardValue));
  ASSERT_TRUE(D::Shown("SignInAndTask"));
  auto* frame = Child("SignInAndTask", "SignInDay3/RewardRoot/ImgItemBG")->GetComponent<RectTransform>();
  // Day 4 is not open yet, so its frame still stands at the normal x and serves as the reference.
  // The open trail day must stand kClaimShift to the left of it.
  const float home = Child("SignInAndTask", "SignInDay4/RewardRoot/ImgItemBG")->GetComponent<RectTransform>()->anchoredPosition.x;
  EXPECT_FLOAT_EQ(frame->anchoredPosition.x, home - UI_Item_ToggleSignIn::kClaimShift);
  EXPECT_TRUE(D::Visible("SignInAndTask", "SignInDay3/RewardRoot/ImgItemBG/ImgTrailingIcon"));
  EXPECT_FALSE(D::Visible("SignInAndTask", "SignInDay3/RewardRoot/TextCoin"));

  ASSERT_TRUE(D::Press("SignInAndTask", "SignInDay3/BtnGet"));
  EXPECT_TRUE(ZK_TrailingSystem::instance()->CheckUnlocked(trail._rewardValue));
  // No frame is stepped after the press, so the frame must move back in the same call.
  EXPECT_FLOAT_EQ(frame->anchoredPosition.x, home) << "back home once claimed";
  Step(1, kDt);
  EXPECT_TRUE(D::Visible("SignInAndTask", "SignInDay3/EffLight/Burst"));
  EXPECT_FALSE(D::Visible("SignInAndTask", "SignInDay3/EffMoney/Burst"));
  EXPECT_TRUE(D::Visible("SignInAndTask", "SignInDay1/BtnGet")) << "the earlier days wait";
}

TEST_F(SignInTaskSkillScreensTest, ACompletedTaskShowsItsButtonAndPaysOnceWhenTaken) {
  BootToMain();
  ZK_TaskSystem* tasks = ZK_TaskSystem::instance();
  ZK_Task* first = tasks->_taskList[0].get();
  // Task rows are named by the task's uid, not by their place in the list.
  const std::string row = "Task" + std::to_string(first->_uid);
  ASSERT_TRUE(D::Press("Main", "BtnTask_CN"));
  EXPECT_FALSE(D::Visible("SignInAndTask", row + "/BtnGet"));
  EXPECT_EQ(TextOf("SignInAndTask", row + "/TextProgress"), "0/" + std::to_string(first->_taskRecordNumber_Target));
  ASSERT_TRUE(D::Press("SignInAndTask", "BtnClose"));

  // Enough levels passed while the screen was closed.
  scene()._archiveInfo._curLevelIndex = first->_taskRecordNumber_Target + 1;  // short of the second task
  // Writing the level index does not go through the task system, so the check is run by hand to
  // move the task to Completed.
  tasks->CheckAllTask();
  ASSERT_EQ(first->TaskState(), ETaskState::Completed);
  ASSERT_TRUE(D::Press("Main", "BtnTask_CN"));
  EXPECT_TRUE(D::Visible("SignInAndTask", row + "/BtnGet"));
  EXPECT_EQ(TextOf("SignInAndTask", row + "/BtnGet/TextGet"), "获得");
  const std::string target = std::to_string(first->_taskRecordNumber_Target);
  // The index is one above the target, yet the text must stop at the target: with a target of 5 an
  // index of 6 still reads 5/5.
  EXPECT_EQ(TextOf("SignInAndTask", row + "/TextProgress"), target + "/" + target) << "never above the target";
  // The dot is refreshed by hand here. After the claim no such call is made, so claiming must
  // refresh it by itself.
  UI_Diplomats::instance()->SetTaskRed();
  EXPECT_TRUE(D::Visible("Main", "ImgRed_TaskCN"));

  const int coins = data().MoneyNumber();
  // The coin sum below holds for a gold reward, so the type is settled first.
  ASSERT_EQ(first->_taskRewardData._rewardType, ERewardType::Gold);
  ASSERT_TRUE(D::Press("SignInAndTask", row + "/BtnGet"));
  EXPECT_EQ(data().MoneyNumber(), coins + first->_taskRewardData._rewardValue);
  EXPECT_EQ(first->TaskState(), ETaskState::Finished);
  EXPECT_FALSE(D::Visible("SignInAndTask", row + "/BtnGet"));
  EXPECT_TRUE(D::Visible("SignInAndTask", row + "/ImgCheck"));
  EXPECT_FALSE(D::Visible("Main", "ImgRed_TaskCN")) << "the last reward waiting was taken";
  EXPECT_FALSE(D::Press("SignInAndTask", row + "/BtnGet")) << "a task pays once";
  EXPECT_EQ(data().MoneyNumber(), coins + first->_taskRewardData._rewardValue);
}

TEST_F(SignInTaskSkillScreensTest, UpgradingASkillSpendsItsCostAndShowsTheNextLevel) {
  BootToMain();
  ASSERT_TRUE(D::Press("Main", "BtnSkill"));
  ASSERT_TRUE(D::Shown("GetItem"));
  ZK_SkillBase* gun = ZK_SkillSystem::instance()->GetSkill(ESkillType::Gun);
  ASSERT_NE(gun, nullptr);
  // Cost and level are copied because the upgrade changes the same skill object in place; read
  // later, they would be the new values.
  const int cost = gun->_cost;
  const int level = gun->_skillLevel;
  EXPECT_EQ(TextOf("GetItem", "SkillGun/TextLevel"), "LV." + std::to_string(level));
  EXPECT_EQ(TextOf("GetItem", "SkillGun/BtnUpgrade/TextCost"), std::to_string(cost));
  EXPECT_EQ(TextOf("GetItem", "SkillGun/TextCurValue"), UIUtils::GetSecondString_HMS(static_cast<int>(gun->_curParam)));
  EXPECT_EQ(TextOf("GetItem", "SkillGun/TextUnlockLevel"), "Unlocks at level " + std::to_string(gun->_unlockLevel));

  // One coin short is the tightest refusal. The form has to be closed and opened again before its
  // button reflects the new count.
  data().SetMoneyNumber(cost - 1);
  UI_Diplomats::instance()->ShowUI("GetItem");  // already shown: not refreshed
  ASSERT_TRUE(D::Press("GetItem", "BtnBack"));
  ASSERT_TRUE(D::Press("Main", "BtnSkill"));
  EXPECT_FALSE(D::Press("GetItem", "SkillGun/BtnUpgrade")) << "not enough coins: the button is off";
  EXPECT_EQ(gun->_skillLevel, level);
  EXPECT_EQ(data().MoneyNumber(), cost - 1);

  // The extra 50 proves that exactly the cost is taken, and it is then too little for the next
  // level, so the button must be off again.
  data().SetMoneyNumber(cost + 50);
  ASSERT_TRUE(D::Press("GetItem", "BtnBack"));
  ASSERT_TRUE(D::Press("Main", "BtnSkill"));
  ASSERT_TRUE(D::Press("GetItem", "SkillGun/BtnUpgrade"));
  EXPECT_EQ(data().MoneyNumber(), 50);
  EXPECT_EQ(gun->_skillLevel, level + 1);
  EXPECT_EQ(TextOf("GetItem", "SkillGun/TextLevel"), "LV." + std::to_string(level + 1)) << "refreshed through the relay";
  EXPECT_EQ(TextOf("GetItem", "SkillGun/BtnUpgrade/TextCost"), std::to_string(gun->_cost));
  EXPECT_NE(gun->_cost, cost);
  Step(1, kDt);
  EXPECT_TRUE(D::Visible("GetItem", "SkillGun/LightRoot/Light")) << "the upgrade light plays";
  EXPECT_TRUE(D::Visible("GetItem", "SkillGun/EffUpgrade/Burst"));
  EXPECT_FALSE(D::Press("GetItem", "SkillGun/BtnUpgrade")) << "50 coins do not pay the next level";
}

TEST_F(SignInTaskSkillScreensTest, TopLevelHidesTheButtonAndPassiveSkillsShowPercent) {
  BootToMain();
  ZK_SkillBase* shoe = ZK_SkillSystem::instance()->GetSkill(ESkillType::Shoe);
  ASSERT_NE(shoe, nullptr);
  // Upgrades until UpgradeSkill returns false, which is the top level. This is done before the
  // screen opens, so the cell is first filled with the final state.
  while (shoe->UpgradeSkill(false)) {
  }
  ASSERT_TRUE(D::Press("Main", "BtnSkill"));
  EXPECT_FALSE(D::Visible("GetItem", "SkillShoe/BtnUpgrade"));
  EXPECT_FALSE(D::Visible("GetItem", "SkillShoe/Next"));
  EXPECT_TRUE(D::Visible("GetItem", "SkillShoe/ImgMax"));
  // Passive values are fractions shown as a signed percentage, so 0.15 becomes +15%. For the
  // skill's own value just the sign is checked, as the number depends on the skill table.
  EXPECT_EQ(UI_Item_Skill::ValueText(*shoe, 0.15f), "+15%");
  EXPECT_EQ(TextOf("GetItem", "SkillShoe/TextCurValue").front(), '+');
  EXPECT_TRUE(D::Visible("GetItem", "SkillGun/BtnUpgrade"));
  // Each value says what it is.
  EXPECT_EQ(TextOf("GetItem", "SkillShoe/TextCurLabel"), "Bonus");
  EXPECT_EQ(TextOf("GetItem", "SkillGun/TextCurLabel"), "Cool-down");
  EXPECT_EQ(TextOf("GetItem", "SkillGun/Next/TextNextLabel"), "Next");
}

TEST_F(SignInTaskSkillScreensTest, SkillScreenClearsTheRedDotAndPlaysTheUnlockOnce) {
  BootToMain();
  ZK_SkillSystem* skills = ZK_SkillSystem::instance();
  ZK_SkillBase* potion = skills->GetSkill(ESkillType::Potion);
  // The screen is opened once with the potion still locked, then closed, so that the unlock
  // happens out of sight and is left for the next opening to play.
  ASSERT_TRUE(D::Press("Main", "BtnSkill"));
  EXPECT_TRUE(D::Visible("GetItem", "SkillPotion/LockRoot/Lock"));
  ASSERT_TRUE(D::Press("GetItem", "BtnBack"));

  skills->UnlockSkill(ESkillType::Potion);
  UI_Diplomats::instance()->SetSkillRed();
  EXPECT_TRUE(D::Visible("Main", "ImgSkillRed"));
  ASSERT_TRUE(D::Press("Main", "BtnSkill"));
  // Opening the screen is enough to clear both the flag and the dot on the menu; no cell has to be
  // pressed.
  EXPECT_FALSE(skills->_showSkillRed);
  EXPECT_FALSE(D::Visible("Main", "ImgSkillRed"));
  EXPECT_TRUE(potion->_isUnlock);
  // At 0.1 s the animator must be inside the unlock clip, and a further second later the lock must
  // be gone.
  Frames(0.1f);
  auto* lock = screens::Get<Animator>(UIManager::GetInstance()->GetUI("GetItem")->gameObject(), "SkillPotion/LockRoot");
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(lock->GetCurrentStateInfo().IsName("SkillUnlock"));
  Frames(1.f);
  EXPECT_FALSE(D::Visible("GetItem", "SkillPotion/LockRoot/Lock"));
}

}  // namespace
}  // namespace tiptoe::test
