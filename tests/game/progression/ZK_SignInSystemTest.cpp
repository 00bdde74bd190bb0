// The sign-in calendar over simulated days: each start is a new process on
// the same archive at the injected clock.
#include "tests/game/progression/ProgressionFixture.h"

namespace tiptoe::test {
namespace {

// Each test fixes the clock, starts the game and then restarts it at later or earlier times, since
// the start is where the calendar compares the date with the archive, opens a cell and decides
// whether to show itself. UI_SignIn claims a cell by its index from 0, which moves it from
// CanSignIn to AlreadySignIn and pays the reward.
class SignInSystemTest : public ProgressionFixture {
 protected:
  std::vector<ESignInState> Cells() { return signIn()._signInData._signInState; }
  static constexpr ESignInState kNot = ESignInState::NotSignIn;
  static constexpr ESignInState kCan = ESignInState::CanSignIn;
  static constexpr ESignInState kDone = ESignInState::AlreadySignIn;
};

TEST_F(SignInSystemTest, StartsOnDaysOneTwoAndFiveOpenTheFirstThreeCells) {
  // The clock is set before Start because the start already reads the date; the same order holds
  // in the tests below.
  Platform::SetFixedTime(Day(2026, 3, 1));
  Start();
  Restart(Day(2026, 3, 2));
  Restart(Day(2026, 3, 5));
  // Cells open by the number of login days, not by calendar distance: 5 March is the third login,
  // so it opens cell 2 and not cell 4. Unclaimed cells stay claimable.
  EXPECT_EQ(Cells(), (std::vector<ESignInState>{kCan, kCan, kCan, kNot, kNot, kNot, kNot}));
  EXPECT_EQ(signIn()._signInData._loginNumber, 3);
  EXPECT_TRUE(signIn().isOpen);
}

TEST_F(SignInSystemTest, NewPlayersCalendarOpensByItselfOnlyOnTheSecondStartOfTheFirstDay) {
  Platform::SetFixedTime(Day(2026, 3, 1, 9));
  Start();
  EXPECT_EQ(Cells()[0], kCan);
  EXPECT_FALSE(signIn().isOpen);
  Restart(Day(2026, 3, 1, 12));
  EXPECT_TRUE(signIn().isOpen);
  Restart(Day(2026, 3, 1, 18));
  EXPECT_FALSE(signIn().isOpen);
  // The first start of the next day opens it, the second does not.
  Restart(Day(2026, 3, 2, 8));
  EXPECT_TRUE(signIn().isOpen);
  Restart(Day(2026, 3, 2, 9));
  EXPECT_FALSE(signIn().isOpen);
}

// The second start of the first day would normally open the calendar, but with cell 0 claimed
// there is nothing left to take.
TEST_F(SignInSystemTest, SecondStartWithTheCellClaimedStaysShut) {
  Platform::SetFixedTime(Day(2026, 3, 1, 9));
  Start();
  signIn().UI_SignIn(0);
  Restart(Day(2026, 3, 1, 12));
  EXPECT_FALSE(signIn().isOpen);
}

TEST_F(SignInSystemTest, ClaimPaysOnceAndBadClaimsAreIgnored) {
  Platform::SetFixedTime(Day(2026, 3, 1));
  Start();
  const int coins = core().MoneyNumber();
  const SRewardData& day1 = signIn()._signInRewardList.at(0);
  ASSERT_EQ(day1._rewardType, ERewardType::Gold);
  // The bad indices are one below the range, a cell that is not open yet, and one past the last
  // cell, 6.
  for (int bad : {-1, 1, 7}) signIn().UI_SignIn(bad);
  EXPECT_EQ(core().MoneyNumber(), coins);
  signIn().UI_SignIn(0);
  // The second claim finds the cell already signed, so neither the coins nor the claim count move
  // again.
  signIn().UI_SignIn(0);
  EXPECT_EQ(core().MoneyNumber(), coins + day1._rewardValue);
  EXPECT_EQ(Cells()[0], kDone);
  EXPECT_EQ(signIn()._signInData._yetSignInNumber, 1);
  EXPECT_EQ(screens.Count("RefreshSignIn"), 1) << "the calendar is redrawn for the one paid claim";
  Restart(Day(2026, 3, 1, 20));
  EXPECT_EQ(Cells()[0], kDone);
}

TEST_F(SignInSystemTest, SeventhClaimEndsTheCalendarForGood) {
  for (int day = 1; day <= 7; ++day) {
    if (day == 1) {
      Platform::SetFixedTime(Day(2026, 3, 1));
      Start();
    } else {
      Restart(Day(2026, 3, day));
    }
    // Day numbers start at 1 and cells at 0, so 3 March claims cell 2.
    signIn().UI_SignIn(day - 1);
  }
  EXPECT_EQ(Cells(), std::vector<ESignInState>(7, kDone));
  // Day 7's reward is a skin: it is owned now.
  EXPECT_FALSE(skins().GetSkinInfo(signIn()._signInRewardList[6]._rewardValue)->IsLocked());
  const SSignInData finished = signIn()._signInData;
  // The dates lie a day, over a month and most of a year after the last claim, so a calendar that
  // began again after any such gap would show up.
  for (auto when : {Day(2026, 3, 8), Day(2026, 4, 20), Day(2027, 1, 1)}) {
    Restart(when);
    EXPECT_EQ(signIn()._signInData, finished);
    EXPECT_FALSE(signIn().isOpen);
  }
}

TEST_F(SignInSystemTest, ClockSetBackOpensNothingUntilItPassesTheStoredDate) {
  Platform::SetFixedTime(Day(2026, 3, 10));
  Start();
  signIn().UI_SignIn(0);
  Restart(Day(2026, 3, 5));
  // 5 March is before the stored 10 March, so it does not count as a new day although the date
  // differs.
  EXPECT_EQ(Cells(), (std::vector<ESignInState>{kDone, kNot, kNot, kNot, kNot, kNot, kNot}));
  EXPECT_FALSE(signIn().isOpen);
  Restart(Day(2026, 3, 10, 22));  // the stored day again: not a new day
  EXPECT_EQ(Cells()[1], kNot);
  Restart(Day(2026, 3, 11));
  // Only 11 March is later than the stored date, and it opens the second cell, so the earlier
  // start used none up.
  EXPECT_EQ(Cells()[1], kCan);
  EXPECT_TRUE(signIn().isOpen);
}

}  // namespace
}  // namespace tiptoe::test
