/*
 * Checks the event bus: queued and immediate delivery, one-shot and standing listeners, removal,
 * and events sent from inside a handler. Listeners made by Recorder write into the shared vector
 * seen, so one comparison shows who heard which event and in what order. Queued events wait for
 * Step, while immediate ones need no frame.
 */
#include <vector>

#include "game/core/EGameState.h"
#include "game/core/ZK_GameEvent.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

class GameEventTest : public GameFixture {
 protected:
  ZK_GameEvent* bus = nullptr;
  std::vector<int> seen;
  void SetUp() override {
    GameFixture::SetUp();
    bus = ZK_GameEvent::instance();
  }
  // Each entry is tag * 100 plus the state's number: listener 1 hearing Playing (3) records 103,
  // listener 2 hearing Pause (6) records 206. The event must carry an EGameState, since that is
  // the type read back.
  EventCallBack Recorder(int tag) {
    return EventCallBack([this, tag](const EventParam* p) {
      seen.push_back(tag * 100 + static_cast<int>(p->As<EGameState>()));
    });
  }
  // Shared ownership keeps the parameter alive while a queued event waits for its dispatch.
  static std::shared_ptr<const EventParam> State(EGameState s) {
    return std::make_shared<EventParamOf<EGameState>>(s);
  }
};

TEST_F(GameEventTest, QueuedEventsArriveNextDispatchNewestFirst) {
  bus->RegisterEvent(EEventID::GameState, Recorder(1), false);
  bus->SendEvent(EEventID::GameState, State(EGameState::Playing), false);
  bus->SendEvent(EEventID::GameState, State(EGameState::Revive), false);
  EXPECT_TRUE(seen.empty());
  Step();
  // Playing (3) was sent first and Revive (5) second, yet 105 comes before 103. The second Step
  // adds nothing because the first one emptied the queue.
  EXPECT_EQ(seen, (std::vector<int>{105, 103}));
  Step();
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(GameEventTest, ImmediateEventsArriveBeforeSendReturns) {
  bus->RegisterEvent(EEventID::GameState, Recorder(1), false);
  bus->SendEvent(EEventID::GameState, State(EGameState::GameMain), true);
  EXPECT_EQ(seen, (std::vector<int>{101}));
}

TEST_F(GameEventTest, OneShotRunsOnceStandingKeepsRunning) {
  bus->RegisterEvent(EEventID::GameState, Recorder(1), false);
  // The last argument true makes this a one-shot: it hears GameMain as 201 and is gone before
  // Playing, which only listener 1 records as 103.
  bus->RegisterEvent(EEventID::GameState, Recorder(2), true);
  bus->SendEvent(EEventID::GameState, State(EGameState::GameMain), true);
  bus->SendEvent(EEventID::GameState, State(EGameState::Playing), true);
  EXPECT_EQ(seen, (std::vector<int>{101, 201, 103}));
}

TEST_F(GameEventTest, UnregisterAndEmptySlots) {
  EventCallBack a = Recorder(1);
  bus->RegisterEvent(EEventID::GameState, a, false);
  bus->RegisterEvent(EEventID::GameState, Recorder(2), false);
  // The callback passed in must be the one registered, or a copy of it, which is why it was kept
  // in a variable.
  bus->UnregisterEvent(EEventID::GameState, a, false);
  bus->UnregisterEvent(EEventID::EID_ChangeLanguage, a, false);  // empty slot: nothing happens
  bus->SendEvent(EEventID::GameState, State(EGameState::Pause), true);
  bus->SendEvent(EEventID::GameMode, State(EGameState::Pause), true);  // no listener
  EXPECT_EQ(seen, (std::vector<int>{206}));
}

// A handler cannot rely on queueing a follow-up event: what it queues during the dispatch is
// discarded with the batch. Loading is therefore never seen, neither in this frame nor in the
// next.
TEST_F(GameEventTest, EventsQueuedByAHandlerDuringDispatchAreDropped) {
  bus->RegisterEvent(EEventID::GameState, EventCallBack([this](const EventParam* p) {
                       seen.push_back(static_cast<int>(p->As<EGameState>()));
                       bus->SendEvent(EEventID::GameState, State(EGameState::Loading), false);
                     }),
                     false);
  bus->SendEvent(EEventID::GameState, State(EGameState::Playing), false);
  Step();
  EXPECT_EQ(seen, (std::vector<int>{3}));
  EXPECT_EQ(bus->PendingCount(), 0u);
  Step();
  EXPECT_EQ(seen, (std::vector<int>{3}));
}

TEST_F(GameEventTest, MultiValueParameters) {
  EventParamOf<int, float, bool> p(1, 2.5f, true);
  EXPECT_EQ(p._param, 1);
  EXPECT_FLOAT_EQ(p._param2, 2.5f);
  EXPECT_TRUE(p._param3);
}

}  // namespace
}  // namespace tiptoe::test
