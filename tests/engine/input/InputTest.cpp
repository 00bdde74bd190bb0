/*
 * Checks how queued input becomes the state that game code reads in a frame, how a JSON script
 * feeds that queue, and which components hear an application pause. The direct tests queue touch,
 * mouse or key events and then call Step, because a change shows only in the frame that runs after
 * it was queued. The script tests parse a text, move the result into the world as a system and
 * from then on only step, leaving the script to act by frame number. Parsing must succeed before
 * the result is moved, so it is asserted first.
 */
#include "engine/input/InputScript.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

class InputTest : public EngineFixture {};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  TouchDown(3, {10, 20});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  // With no new event the touch stays listed, but Began holds for one frame only.
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  TouchMove(3, {15, 20});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is the move since the previous frame: x from 10 to 15, y unchanged.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 0));
  TouchUp(3, {15, 20});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch is still listed for the frame that reports it and is dropped in the next.
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseButtonsAndKeys) {
  Input::QueueMouseMove({5, 6});
  Input::QueueMouseButton(0, true);
  Input::QueueKey(Key::LeftControl, true);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKey(Key::LeftControl));
  EXPECT_EQ(Input::mousePosition(), Vec2(5, 6));
  Step();
  // Down is true only in the frame of the press, while GetMouseButton stays true until the
  // release.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::QueueMouseButton(0, false);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, ScriptQueuesEventsBeforeTheirFrame) {
  std::string error;
  auto script = InputScript::Parse(R"({"events":[
      {"frame": 2, "touch": "down", "finger": 0, "x": 100, "y": 200},
      {"frame": 3, "touch": "move", "finger": 0, "x": 100, "y": 260},
      {"frame": 4, "touch": "up", "finger": 0}]})",
                                   error);
  ASSERT_TRUE(script) << error;
  world->AddSystem<InputScript>(std::move(*script));
  // Script frames count from 1, so the first Step has no event yet and the second brings the touch
  // of frame 2.
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Step();
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 260));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 260)) << "an up without a position stays put";
}

TEST_F(InputTest, MalformedScriptsAreRejectedWithTheEntry) {
  struct Case {
    const char* text;
    const char* fragment;
  } cases[] = {
      {R"({"events":[{"frame":0,"touch":"down"}]})", "event 0: \"frame\""},
      {R"({"events":[{"frame":1,"touch":"tap"}]})", "\"touch\" is down, move or up"},
      {R"({"events":[{"frame":1}]})", "a \"touch\", \"mouse\" or \"app\""},
      {R"({"events":[{"frame":1,"app":"sleep"}]})", "\"app\" is pause or resume"},
      {R"({"events":[{"frame":1,"mouse":"down","button":7}]})", "\"button\" is 0 to 3"},
      {R"({"nothing":1})", "\"events\" list"},
      {R"({"events":[)", "line 1"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
    // Only a fragment has to appear, so the rest of a message may change freely. The last case is
    // cut-off JSON, where the error has to give the line instead of an event.
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " gave: " << error;
  }
}

/// Records the application pauses it is told about.
class PauseRecorder : public Component {
 public:
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
  std::vector<bool> calls;
};

TEST_F(InputTest, ScriptedPauseAndResumeReachEnabledComponentsOfActiveObjects) {
  std::string error;
  auto script = InputScript::Parse(R"({"events":[{"frame":2,"app":"pause"},{"frame":4,"app":"resume"}]})", error);
  ASSERT_TRUE(script) << error;
  world->AddSystem<InputScript>(std::move(*script));
  auto* active = GameObject::Create("active")->AddComponent<PauseRecorder>();
  auto* disabled = GameObject::Create("disabled")->AddComponent<PauseRecorder>();
  disabled->SetEnabled(false);
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  auto* hidden = child->AddComponent<PauseRecorder>();
  // The child's own active flag stays set; only its parent is inactive, and that alone must keep
  // the pause from it.
  parent->SetActive(false);
  // Five frames cover both script entries, so the active recorder gets one pause and one resume,
  // in that order.
  Step(5);
  EXPECT_EQ(active->calls, (std::vector<bool>{true, false}));
  EXPECT_TRUE(disabled->calls.empty());
  EXPECT_TRUE(hidden->calls.empty());
}

}  // namespace
}  // namespace tiptoe::test
