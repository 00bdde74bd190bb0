// The phone's life cycle on the real window: SDL_APP_* events through SDL's
// own queue (a phone's SDL sends them; here the test does), and what the
// game must do for each: pause and resume, keep the archive, the reminder.
#include <SDL2/SDL.h>

#include "engine/core/Time.h"
#include "engine/platform/Notifications.h"
#include "game/data/ZK_FileReadWirte.h"
#include "game/services/ZK_PushLogic.h"
#include "tests/app/DesktopWindowFixture.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

class AppLifecycleTest : public DesktopWindowTest {
 protected:
  // The coins in the archive file as it stands on disk.
  int StoredCoins() {
    ZK_FileReadWirte file;
    file.Init((dataDir() / ZK_CoreData::kArchiveFileName).string());
    auto archive = file.Read();
    return archive ? archive->_moneyNumber : -1;
  }
  // A change made between two frames (as an ad's reward arrives), not yet
  // written: only the frame's end would write it.
  void ChangeCoinsUnsaved(int coins) {
    data().SetMoneyNumber(coins);
    ASSERT_NE(StoredCoins(), coins);
  }
  bool ReminderPending() {
    DesktopNotifications* center = Notifications::Desktop();
    return center && center->Find(ZK_PushLogic::kReminderId);
  }
};

TEST_F(AppLifecycleTest, TheBackgroundSavesSchedulesTheReminderAndStopsTheGameUntilItComesBack) {
  ChangeCoinsUnsaved(4321);
  PushAppEvent(SDL_APP_WILLENTERBACKGROUND);
  ASSERT_TRUE(window.PumpEvents());
  EXPECT_TRUE(window.inBackground());
  EXPECT_EQ(StoredCoins(), 4321) << "a phone may end the game in the background: the change must be on disk";
  EXPECT_TRUE(ReminderPending());
  // Nothing moves while away.
  const auto frame = Time::frameCount();
  const EGameState state = game().GameState();
  Frames(5);
  EXPECT_EQ(Time::frameCount(), frame);
  PushAppEvent(SDL_APP_DIDENTERFOREGROUND);
  Frames(3);
  EXPECT_FALSE(window.inBackground());
  EXPECT_FALSE(ReminderPending()) << "back in the game, the reminder is cancelled";
  EXPECT_EQ(Time::frameCount(), frame + 3);
  EXPECT_EQ(game().GameState(), state) << "the game goes on where it stopped";
  PushAppEvent(SDL_APP_WILLENTERBACKGROUND);
  ASSERT_TRUE(window.PumpEvents());
  EXPECT_TRUE(ReminderPending()) << "every time it leaves, the reminder is scheduled afresh";
}

struct EndingEvent {
  const char* name;
  Uint32 type;
  bool keepsRunning;
};
void PrintTo(const EndingEvent& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Hex("type", c.type).Field("keepsRunning", c.keepsRunning);
}

class AppEndingTest : public AppLifecycleTest, public ::testing::WithParamInterface<EndingEvent> {};

TEST_P(AppEndingTest, SavesAtOnceAndEndsTheLoopOnlyWhenTerminating) {
  const EndingEvent& e = GetParam();
  ChangeCoinsUnsaved(987);
  PushAppEvent(e.type);
  EXPECT_EQ(window.PumpEvents(), e.keepsRunning);
  EXPECT_EQ(StoredCoins(), 987);
  EXPECT_FALSE(window.inBackground());
  EXPECT_EQ(window.RunFrame(*world), e.keepsRunning);
}

INSTANTIATE_TEST_SUITE_P(Events, AppEndingTest,
                         ::testing::Values(EndingEvent{"Terminating", SDL_APP_TERMINATING, false},
                                           EndingEvent{"LowMemory", SDL_APP_LOWMEMORY, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppLifecycleTest, ClosingTheWindowSavesWhatTheLastFrameLeft) {
  ChangeCoinsUnsaved(55);
  SDL_Event e{};
  e.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  EXPECT_FALSE(window.RunFrame(*world));
  EXPECT_EQ(StoredCoins(), 55);
}

}  // namespace
}  // namespace tiptoe::test
