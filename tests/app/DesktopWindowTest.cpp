// The desktop window the way a player meets it: the real window (under SDL's
// display-less "offscreen" driver in CI), fed SDL's own mouse and window
// events, running the game's frame loop with its frame cap.
#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "tests/app/DesktopWindowFixture.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

struct Drag {
  const char* name;
  int dx, dy;  // window points; y grows downwards
  Vec2 along;  // the world direction (x, z) the agent must go
};
void PrintTo(const Drag& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Field("dx", c.dx).Field("dy", c.dy).Field("along", c.along);
}

class DesktopWindowDragTest : public DesktopWindowTest, public ::testing::WithParamInterface<Drag> {};

TEST_P(DesktopWindowDragTest, AMouseDragStartsTheRunAndSteersTheAgentItsWay) {
  const Drag& drag = GetParam();
  ZK_Character* agent = ZK_Character::existing();
  ASSERT_NE(agent, nullptr);
  const Vec3 start = agent->transform()->position();
  // Down in open floor (no button there), a drag in ten motions, a hold, up.
  int x = 270, y = 600;
  PushMotion(x, y, 0, 0, false);
  PushButton(SDL_MOUSEBUTTONDOWN, x, y);
  Frames(2);
  for (int i = 0; i < 10; ++i) {
    x += drag.dx / 10;
    y += drag.dy / 10;
    PushMotion(x, y, drag.dx / 10, drag.dy / 10, true);
    Frames(1);
  }
  Frames(12);
  PushButton(SDL_MOUSEBUTTONUP, x, y);
  Frames(2);
  EXPECT_NE(game().GameState(), S::GameMain) << "the tap did not start the run";
  const Vec3 moved = agent->transform()->position() - start;
  const Vec2 flat(moved.x, moved.z);
  const float ahead = glm::dot(flat, drag.along);
  const float aside = std::abs(flat.x * drag.along.y - flat.y * drag.along.x);
  EXPECT_GT(ahead, 1.f) << "moved by (" << moved.x << ", " << moved.z << ")";
  EXPECT_LT(aside, ahead) << "moved by (" << moved.x << ", " << moved.z << ")";
}

INSTANTIATE_TEST_SUITE_P(Directions, DesktopWindowDragTest,
                         ::testing::Values(Drag{"Up", 0, -120, Vec2(0, 1)}, Drag{"Right", 120, 0, Vec2(1, 0)},
                                           Drag{"Left", -120, 0, Vec2(-1, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Resize {
  const char* name;
  int width, height;     // window points
  int frameWidth, left;  // what the game draws into, and where it sits
};
void PrintTo(const Resize& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("width", c.width)
      .Field("height", c.height)
      .Field("frameWidth", c.frameWidth)
      .Field("left", c.left);
}

class DesktopWindowResizeTest : public DesktopWindowTest, public ::testing::WithParamInterface<Resize> {};

TEST_P(DesktopWindowResizeTest, TheFrameFollowsTheWindowButStaysPortrait) {
  const Resize& r = GetParam();
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), r.width, r.height);
  PushMotion(r.width / 2, r.height / 4, 0, 0, false);
  Frames(1);
  EXPECT_EQ(window.display().width(), r.frameWidth);
  EXPECT_EQ(window.display().height(), r.height);
  EXPECT_EQ(window.display().frameLeft(), r.left);
  EXPECT_EQ(Screen::width(), r.frameWidth);
  EXPECT_EQ(Screen::height(), r.height);
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_FLOAT_EQ(Camera::main()->aspect(), static_cast<float>(r.frameWidth) / r.height);
  // The pointer lands on the same spot of the picture it is over.
  EXPECT_EQ(Input::mousePosition(), Vec2(r.frameWidth / 2, r.height - 1 - r.height / 4));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopWindowResizeTest,
                         ::testing::Values(Resize{"Portrait", 600, 800, 600, 0}, Resize{"Taller", 500, 1100, 500, 0},
                                           Resize{"Landscape", 960, 540, 540, 210}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopWindowTest, APressOnTheBarBesideAPortraitFrameIsNoTouch) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 960, 540);
  Frames(1);
  PushButton(SDL_MOUSEBUTTONDOWN, 100, 270);
  Frames(3);
  PushButton(SDL_MOUSEBUTTONUP, 100, 270);
  Frames(2);
  EXPECT_EQ(game().GameState(), S::GameMain);
}

// The desktop's close button arrives as a window event, and SDL turns the last
// window's close into a quit as well; either ends the loop.
class DesktopWindowCloseTest : public DesktopWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DesktopWindowCloseTest, ClosingTheWindowEndsTheLoopAndKeepsTheLastFrame) {
  const bool quitEvent = GetParam();
  EXPECT_EQ(window.Run(*world, 3), 3);
  SDL_Event e{};
  if (quitEvent) {
    e.type = SDL_QUIT;
  } else {
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    e.window.event = SDL_WINDOWEVENT_CLOSE;
  }
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  EXPECT_EQ(window.Run(*world, 50), 0);
  EXPECT_EQ(window.Run(*world, -1), 0) << "a closed window stays closed";
  // What the program does next: the last frame still saves.
  const auto shot = dataDir() / "last.png";
  EXPECT_TRUE(window.SaveScreenshot(shot.string()));
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Events, DesktopWindowCloseTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Quit" : "WindowClose"); });

TEST_F(DesktopWindowTest, FramesAreHeldToTheGamesTargetRate) {
  const int rate = Application::targetFrameRate();
  ASSERT_GT(rate, 0);
  const int frames = 12;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(window.Run(*world, frames), frames);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(seconds, (frames - 1) / static_cast<double>(rate));
  // The game is told what a frame took: never less than the cap allows.
  EXPECT_GE(window.FrameSeconds(), 0.999f / rate);
}

}  // namespace
}  // namespace tiptoe::test
