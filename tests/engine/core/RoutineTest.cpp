// Routine and delayed-call timing against the frame time.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

// The log mixes entries from the routines below with those from Update, so a single vector
// comparison shows which ran first within a frame.
class Host : public Component {
 public:
  std::vector<std::string> log;
  void Update() override { log.push_back("Update"); }
};

Routine Steps(Host* h) {
  h->log.push_back("start");
  co_await WaitNextFrame{};
  h->log.push_back("frame");
  co_await WaitSeconds{0.1f};
  h->log.push_back("waited");
}

Routine Child(Host* h) {
  h->log.push_back("child-start");
  co_await WaitNextFrame{};
  h->log.push_back("child-end");
}

Routine Parent(Host* h) {
  h->log.push_back("parent-start");
  co_await Child(h);
  h->log.push_back("parent-end");
}

Routine Immediate(Host* h) {
  h->log.push_back("ran");
  co_return;
}

// The increment comes before the wait, so the counter already reads 1 when StartRoutine returns
// and then gains one for each frame the routine survives.
Routine Forever(int* counter) {
  for (;;) {
    ++*counter;
    co_await WaitNextFrame{};
  }
}

// Here the wait comes first, so starting adds nothing and the counter equals the number of fixed
// steps run since the start.
Routine FixedCounter(int* counter) {
  for (;;) {
    co_await WaitFixedStep{};
    ++*counter;
  }
}

class RoutineTest : public EngineFixture {
 protected:
  Host* host = nullptr;
  // The first frame runs here and its log entry is dropped, so the tests compare only what they
  // cause themselves. It also means that each test begins with one 0.02 s frame already on the
  // clock.
  void SetUp() override {
    EngineFixture::SetUp();
    host = GameObject::Create("host")->AddComponent<Host>();
    Step();  // Start has run
    host->log.clear();
  }
};

TEST_F(RoutineTest, StartRunsAtOnceAndWaitsResumeAfterUpdate) {
  host->StartRoutine(Steps(host));
  EXPECT_EQ(host->log, (std::vector<std::string>{"start"}));
  Step();
  EXPECT_EQ(host->log, (std::vector<std::string>{"start", "Update", "frame"}));
  host->log.clear();
  // 0.1 s from the frame that started the wait: the fifth 0.02 s frame.
  Step(4);
  EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "waited"), 0);
  Step(1);
  // The wait resumes after that frame's Update, so its entry is the last one.
  EXPECT_EQ(host->log.back(), "waited");
  EXPECT_EQ(world->RoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatNeverWaitsCompletesInsideTheCaller) {
  RoutineId id = host->StartRoutine(Immediate(host));
  EXPECT_EQ(host->log, (std::vector<std::string>{"ran"}));
  // The routine is over before StartRoutine returns, so there is nothing left to stop and the id
  // tests false.
  EXPECT_FALSE(id);
  EXPECT_EQ(world->RoutineCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsAsChild) {
  host->StartRoutine(Parent(host));
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start", "child-start"}));
  Step();
  // The parent goes on in the same frame in which its child ends; awaiting a child costs no extra
  // frame.
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start", "child-start", "Update", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, StopOneStopAllDeactivateAndDestroy) {
  int a = 0, b = 0;
  RoutineId idA = host->StartRoutine(Forever(&a));
  host->StartRoutine(Forever(&b));
  Step();
  // One count from the start and one from the frame.
  EXPECT_EQ(a, 2);
  host->StopRoutine(idA);
  Step();
  // Stopping by id ends only that routine: a stays at 2 while b goes from 2 to 3.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  host->StopAllRoutines();
  Step();
  EXPECT_EQ(b, 3);

  int c = 0;
  host->StartRoutine(Forever(&c));
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(c, 1) << "deactivation stops routines; reactivation does not restart them";

  int d = 0;
  host->StartRoutine(Forever(&d));
  Destroy(host->gameObject());
  Step(2);
  // The single count is from the start; neither frame after Destroy resumes the routine.
  EXPECT_EQ(d, 1);
  EXPECT_EQ(world->RoutineCount(), 0u);
}

TEST_F(RoutineTest, InactiveHostCannotStartRoutines) {
  host->gameObject()->SetActive(false);
  LogCapture log;
  int n = 0;
  EXPECT_FALSE(host->StartRoutine(Forever(&n)));
  // Forever counts before its first wait, so 0 shows that a refused routine does not run even its
  // opening part. Calling Forever only creates the routine; StartRoutine is what runs it.
  EXPECT_EQ(n, 0);
}

TEST_F(RoutineTest, FixedStepWaitsCountFixedSteps) {
  int n = 0;
  host->StartRoutine(FixedCounter(&n));
  Step(1, 0.05f);  // two fixed steps (0.04 s), 0.01 s carried over
  EXPECT_EQ(n, 2);
  Step(1, 0.01f);  // carried 0.01 + 0.01 makes a third
  EXPECT_EQ(n, 3);
}

TEST_F(RoutineTest, DelayedCallsFireInTheFirstFrameTheirDelayHasPassed) {
  int fired = 0;
  host->Invoke("Close", 0.05f, [&] { ++fired; });
  EXPECT_TRUE(host->IsInvoking("Close"));
  // Two frames make 0.04 s, still short of 0.05; the third reaches 0.06 and fires the call.
  Step(2);
  EXPECT_EQ(fired, 0);
  Step(1);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(host->IsInvoking("Close"));
}

TEST_F(RoutineTest, CancelByNameCancelsEveryCallOfThatName) {
  int a = 0, b = 0;
  host->Invoke("A", 0.02f, [&] { ++a; });
  host->Invoke("A", 0.04f, [&] { ++a; });
  host->Invoke("B", 0.02f, [&] { ++b; });
  host->CancelInvoke("A");
  EXPECT_FALSE(host->IsInvoking("A"));
  EXPECT_TRUE(host->IsInvoking());
  // Three frames make 0.06 s, past both delays of "A", so a count of 0 means the calls were
  // cancelled and not merely still waiting.
  Step(3);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST_F(RoutineTest, DelayedCallsSurviveDeactivationButNotDestruction) {
  int n = 0;
  host->Invoke("A", 0.02f, [&] { ++n; });
  // Unlike a routine, a delayed call keeps running while its object is inactive.
  host->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(n, 1);
  host->gameObject()->SetActive(true);
  host->Invoke("A", 0.02f, [&] { ++n; });
  Destroy(host->gameObject());
  Step(2);
  EXPECT_EQ(n, 1);
}

TEST_F(RoutineTest, ACallThatReinvokesItselfWaitsForALaterFrame) {
  int n = 0;
  // A named std::function lets the lambda refer to itself through the capture. If a zero delay
  // were served in the same frame, the first Step would keep calling it and n would pass 1.
  std::function<void()> again = [&] {
    ++n;
    host->Invoke("Again", 0, again);
  };
  host->Invoke("Again", 0, again);
  Step();
  EXPECT_EQ(n, 1);
  Step();
  EXPECT_EQ(n, 2);
}

TEST_F(RoutineTest, TimeValues) {
  EXPECT_EQ(Time::frameCount(), 1u);
  Step(1, 0.025f);
  EXPECT_EQ(Time::frameCount(), 2u);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.025f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  // 0.02 s from the frame in SetUp plus the 0.025 s frame above.
  EXPECT_NEAR(Time::time(), 0.045, 1e-6);
  world->MarkLevelLoaded();
  Step(1, 0.02f);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.02, 1e-6);
  Application::SetTargetFrameRate(40);
  EXPECT_EQ(Application::targetFrameRate(), 40);
}

}  // namespace
}  // namespace tiptoe::test
