// The daily reminder: the delay to the next 19:00 from the clock at pause,
// cancel on resume, and what is handed to the notification facility.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Notifications.h"
#include "game/DataModule/GameDataTable.h"
#include "game/services/ZK_PushLogic.h"
#include "tests/game/DataModule/TableRoot.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

// Each test fixes the platform clock, starts the push service or sends it a pause or resume, and
// then reads the desktop notification centre to see what is left pending. The centre is shared
// static state, so it is reset on both sides of every test.
class PushLogicTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Notifications::Reset();
    // Fetched after the reset, so the pointer is to the centre that this test's reminders will go
    // into.
    center = Notifications::Desktop();
  }
  void TearDown() override {
    // The game goes down first, so a reminder scheduled on the way down is still cleared by the
    // reset after it.
    GameFixture::TearDown();
    Notifications::Reset();
  }
  // Takes the time of day first because most tests vary just that; the platform wants year, month,
  // day first, so the arguments are reordered here.
  void At(int hour, int minute, int second, int day = 14, int month = 3, int year = 2026) {
    Platform::SetFixedTime({year, month, day, hour, minute, second, 0});
  }
  // Ids in the centre's own order, so comparing the whole vector checks the number of reminders as
  // well as which ones they are.
  std::vector<int> PendingIds() const {
    std::vector<int> ids;
    for (const auto& p : center->pending()) ids.push_back(p.notification.id);
    return ids;
  }

  TableRoot tables{""};
  DesktopNotifications* center = nullptr;
};

TEST_F(PushLogicTest, PausingSchedulesTheNextSevenOClockDailyReminder) {
  struct Case {
    int h, m, s, day, month, year;
    int64_t seconds;
  };
  // From 18:30:15 there are 29 min 45 s to 19:00, which is 1785 s; from 20:10 the hour has passed,
  // so the wait is 22 h 50 min, or 82200 s. Exactly 19:00:00 counts as passed and gives a full
  // day, 86400, never 0.
  const std::vector<Case> cases = {
      {18, 30, 15, 14, 3, 2026, 1785},   {20, 10, 0, 14, 3, 2026, 82200}, {19, 0, 0, 14, 3, 2026, 86400},
      {18, 59, 59, 14, 3, 2026, 1},      {0, 0, 0, 14, 3, 2026, 68400},   {23, 59, 59, 14, 3, 2026, 68401},
      {23, 30, 0, 31, 12, 2026, 70200},  {21, 0, 0, 28, 2, 2028, 79200},  // across a year end and a leap day
  };
  At(9, 0, 0);
  ZK_PushLogic* push = ZK_PushLogic::instance();
  push->Init();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s));
    At(c.h, c.m, c.s, c.day, c.month, c.year);
    world->SendApplicationPause(true);
    // Init and the earlier cases have already scheduled id 1, so a single id here shows that each
    // pause replaces the reminder instead of adding one.
    ASSERT_EQ(PendingIds(), std::vector<int>{1});
    const RepeatingNotification& n = center->pending()[0].notification;
    EXPECT_EQ(n.firstDelayMs, c.seconds * 1000);
    EXPECT_EQ(n.repeatMs, 86400000);
    // The same delay asked of the calculation directly, with the date passed in, so a mismatch can
    // be told apart from a scheduling error.
    EXPECT_EQ(ZK_PushLogic::SecondsUntilHour({c.year, c.month, c.day, c.h, c.m, c.s, 0}, 19), c.seconds);
  }
}

TEST_F(PushLogicTest, TheReminderCarriesOneOfTheSixTitlesAndTheFixedLook) {
  At(10, 30, 0);
  ZK_PushLogic* push = ZK_PushLogic::instance();
  push->Init();
  ASSERT_EQ(push->_pushInfo.size(), 6u);
  std::vector<std::string> titles;
  for (int id = 3001; id <= 3006; ++id) titles.push_back(GameDataTable::GetTableTextData(id)->EN);
  for (size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(push->_pushInfo[i]._title, titles[i]);

  // No pause has been sent yet: Init alone schedules the reminder.
  ASSERT_EQ(PendingIds(), std::vector<int>{1});
  const RepeatingNotification& n = center->pending()[0].notification;
  EXPECT_NE(std::find(titles.begin(), titles.end(), n.title), titles.end());
  EXPECT_EQ(n.message, "");
  EXPECT_EQ(std::vector<int>(n.accent, n.accent + 4), (std::vector<int>{255, 68, 68, 255}));
  EXPECT_TRUE(n.sound && n.vibrate && n.lights);
  EXPECT_EQ(n.largeIcon, "");
  EXPECT_EQ(n.soundName, "");
  EXPECT_EQ(n.channel, "default");
  EXPECT_TRUE(n.actions.empty());

  // Pausing again and again keeps one reminder, drawing its title afresh each time.
  std::set<std::string> drawn;
  for (int i = 0; i < 40; ++i) {
    world->SendApplicationPause(true);
    ASSERT_EQ(PendingIds(), std::vector<int>{1});
    drawn.insert(center->pending()[0].notification.title);
  }
  // Two different titles in forty draws are enough, so the test does not depend on any particular
  // random sequence.
  EXPECT_GT(drawn.size(), 1u);
}

TEST_F(PushLogicTest, ResumingCancelsBothReminderIds) {
  At(18, 0, 0);
  ZK_PushLogic::instance()->Init();
  // The hour form at 20 takes id 2, beside the id 1 that Init scheduled. Resuming must clear both,
  // while the next pause brings back just id 1.
  ZK_PushLogic::NotificationMessage("evening", "", 20, true);
  EXPECT_EQ(PendingIds(), (std::vector<int>{1, 2}));
  world->SendApplicationPause(false);
  EXPECT_TRUE(center->pending().empty());
  world->SendApplicationPause(true);
  EXPECT_EQ(PendingIds(), std::vector<int>{1});
}

TEST_F(PushLogicTest, BeforeInitialisationPauseAndResumeDoNothing) {
  ZK_PushLogic::instance();
  world->SendApplicationPause(true);
  EXPECT_TRUE(center->pending().empty());
  RepeatingNotification kept;
  // Id 1 is one that an initialised service cancels on resume, so its survival shows that the
  // resume was ignored.
  kept.id = 1;
  kept.firstDelayMs = kept.repeatMs = 1000;
  center->ScheduleRepeating(kept);
  world->SendApplicationPause(false);
  EXPECT_EQ(PendingIds(), std::vector<int>{1});
}

TEST_F(PushLogicTest, TheDateFormSchedulesOnlyAheadAndOnlyDaily) {
  At(12, 0, 0);
  ZK_PushLogic::NotificationMessage("past", "", LocalDateTime{2026, 3, 14, 11, 0, 0, 0}, true);
  // A time equal to the clock is not ahead, so it is dropped like the past one.
  ZK_PushLogic::NotificationMessage("now", "", LocalDateTime{2026, 3, 14, 12, 0, 0, 0}, true);
  ZK_PushLogic::NotificationMessage("once", "", LocalDateTime{2026, 3, 14, 19, 0, 0, 0}, false);
  EXPECT_TRUE(center->pending().empty());
  ZK_PushLogic::NotificationMessage("ahead", "msg", LocalDateTime{2026, 3, 14, 19, 0, 0, 0}, true);
  ASSERT_EQ(PendingIds(), std::vector<int>{1});
  // From 12:00 to 19:00 is 7 hours, or 25,200,000 ms.
  EXPECT_EQ(center->pending()[0].notification.firstDelayMs, 7 * 3600 * 1000);
  EXPECT_EQ(center->pending()[0].notification.message, "msg");
}

TEST_F(PushLogicTest, TheDesktopStandInShowsADueReminderAndMovesItADayOn) {
  At(18, 30, 15);
  ZK_PushLogic::instance()->Init();
  std::vector<std::string> shown;
  center->SetShower([&](const RepeatingNotification& n) { shown.push_back(n.title); });
  // The times passed to ShowDue must rise, since showing a reminder moves its due time. It is due
  // at 19:00:00 on the 14th, one second after this call; once shown it waits for the 15th, so the
  // 23:00 call finds nothing.
  EXPECT_EQ(center->ShowDue({2026, 3, 14, 18, 59, 59, 0}), 0);
  EXPECT_EQ(center->ShowDue({2026, 3, 14, 19, 0, 0, 0}), 1);
  EXPECT_EQ(center->ShowDue({2026, 3, 14, 23, 0, 0, 0}), 0);
  EXPECT_EQ(center->ShowDue({2026, 3, 15, 19, 0, 1, 0}), 1);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(center->pending()[0].shown, 2);
}

}  // namespace
}  // namespace tiptoe::test
