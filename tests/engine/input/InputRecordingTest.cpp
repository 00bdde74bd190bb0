// A recording keeps each frame's time step, input and screen, and a replay
// from its file gives the next world the same frames.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"

namespace tiptoe {
namespace {

// The defaulted comparison is exact, floats included, so a replay whose time step or position is
// off by a rounding error counts as different.
struct Seen {
  float dt;
  int touches;
  Vec2 touch;
  bool mouse;
  Vec2 mousePosition;
  std::string typed;
  int width;
  float dpi;
  bool operator==(const Seen&) const = default;
};

// What game code reads in a frame, after the world applied its input.
class Watcher : public WorldSystem {
 public:
  // Queued events must be applied before they are read, or the snapshot would show the previous
  // frame's input. The touch position is read only when there is a touch; otherwise a zero vector
  // stands in.
  void BeforeUpdate(World& world) override {
    Input::ApplyQueued();
    seen.push_back({world.clock().deltaTime, Input::touchCount(), Input::touchCount() ? Input::GetTouch(0).position : Vec2(0),
                    Input::GetMouseButton(0), Input::mousePosition(), Input::inputString(), Screen::width(), Screen::dpi()});
  }
  void ApplicationPaused(World& world, bool paused) override {
    pauses.push_back({static_cast<int>(world.clock().frameCount), paused});
  }
  std::vector<Seen> seen;
  std::vector<std::pair<int, bool>> pauses;
};

class InputRecordingTest : public ::testing::Test {
 protected:
  // Input and Screen are static state that outlives any World, so both are reset before and after
  // each test to keep one test's keys and screen size out of the next.
  void SetUp() override {
    Input::Reset();
    Screen::Set(540, 960, 0);
  }
  void TearDown() override {
    Input::Reset();
    Screen::Set(540, 960, 0);
  }
};

TEST_F(InputRecordingTest, AReplayFromTheFileSeesTheRecordedFramesOneByOne) {
  std::string json;
  std::vector<Seen> live;
  {
    // The recording world lives only in this block, so it is gone before the replay world is
    // created.
    World world;
    auto* recorder = world.AddSystem<InputRecorder>();
    auto* watcher = world.AddSystem<Watcher>();
    // Quotes, a backslash and a line break in the value exercise the escaping in the file; the
    // same text is compared after parsing.
    recorder->recording().start = {{"level", "2"}, {"note", "a \"quoted\" \\ line\n"}};
    // A window's frames: uneven steps, a drag, a click, typing, a resize to another dpi.
    const float steps[] = {0.025f, 0.0312345f, 0.0199f, 0.04f, 0.0251f, 0.017f};
    for (int f = 0; f < 6; ++f) {
      // Events are queued before the Tick of the same pass, so those of pass f belong to frame f +
      // 1.
      if (f == 1) Input::QueueTouchDown(0, Vec2(100.5f, 200.25f), 0.75f);
      if (f == 2) Input::QueueTouchMove(0, Vec2(130.125f, 260.f));
      if (f == 3) {
        Input::QueueTouchUp(0, Vec2(131, 261));
        Input::QueueMouseMove(Vec2(10, 20));
        Input::QueueMouseButton(0, true);
        Input::QueueText("é!");
        Screen::Set(600, 800, 96);
      }
      if (f == 4) {
        Input::QueueKey(Key::Escape, true);
        world.SendApplicationPause(true);  // a window minimised between frames
      }
      if (f == 5) Input::QueueMouseButton(0, false);
      world.Tick(steps[f]);
    }
    // The snapshots and the JSON text are copied out because the watcher and the recorder end with
    // this world.
    live = watcher->seen;
    ASSERT_EQ(watcher->pauses.size(), 1u);
    json = recorder->recording().ToJson();
  }
  // Clears what the live run left behind, such as the 600 by 800 screen and the held Escape key,
  // so that the replay can get them only from the file.
  Input::Reset();
  Screen::Set(540, 960, 0);
  std::string error;
  auto recording = InputRecording::Parse(json, error);
  ASSERT_TRUE(recording) << error << "\n" << json;
  ASSERT_NE(recording->Start("note"), nullptr);
  EXPECT_EQ(*recording->Start("note"), "a \"quoted\" \\ line\n");
  EXPECT_EQ(recording->Start("plot"), nullptr);
  EXPECT_EQ(recording->ToJson(), json) << "a read recording writes the same file";

  World world;
  // The recording is moved into the replay, so from here on it must be read through the replay and
  // no longer through the local variable.
  auto* replay = world.AddSystem<InputReplay>(std::move(*recording));
  auto* watcher = world.AddSystem<Watcher>();
  ASSERT_EQ(replay->FrameCount(), 6);
  // The caller passes each recorded time step to Tick itself, which is why the steps are asked for
  // by index.
  for (int f = 0; f < replay->FrameCount(); ++f) world.Tick(replay->FrameSeconds(f));
  EXPECT_EQ(watcher->seen, live);
  // The live pause was sent after four ticks and before the fifth, so the replay has to deliver it
  // with frame 5.
  EXPECT_EQ(watcher->pauses, (std::vector<std::pair<int, bool>>{{5, true}})) << "paused before the frame it came before";
  // Escape was pressed in the fifth frame and never released, so it is still held after the sixth.
  EXPECT_TRUE(Input::GetKey(Key::Escape));
}

TEST_F(InputRecordingTest, AFileThatIsNoRecordingNamesWhatIsWrong) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c : {
           Case{R"({"frames": []})", "a recording has a \"start\" object and a \"frames\" list"},
           Case{R"({"start": {"level": 2}, "frames": []})", "start option \"level\" is not a text"},
           Case{R"({"start": {}, "frames": [{"dt": 0}]})", "frame 1: \"dt\" must lie in (0, 1] seconds"},
           Case{R"({"start": {}, "frames": [{"dt": 0.02}, {"dt": 0.02, "events": [["pinch", 0]]}]})",
                "frame 2: no event kind \"pinch\""},
           Case{R"({"start": {}, "frames": [{"dt": 0.02, "events": [["key", 99]]}]})",
                "frame 1: no such mouse button or key 99"},
           Case{R"({"start": {}, "frames": [{"dt": 0.02, "screen": [0, 960, 0]}]})",
                "frame 1: \"screen\" is [width, height, dpi]"},
           Case{R"({"start": {}, "frames": [{"dt": 0.02, "app": ["sleep"]}]})",
                "frame 1: \"app\" is a list of \"pause\" and \"resume\""},
       }) {
    std::string error;
    EXPECT_FALSE(InputRecording::Parse(c.text, error)) << c.text;
    // The whole message is compared, so any change of wording has to be made here too. Frames are
    // numbered from 1: the bad event in the second entry is reported as frame 2.
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace tiptoe
