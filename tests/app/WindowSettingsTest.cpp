// The window's place and size between runs: the settings file, and the real
// window (SDL's offscreen driver) coming back as the last run left it.
#include <SDL2/SDL.h>

#include <fstream>

#include "app/DesktopWindow.h"
#include "app/WindowSettings.h"
#include "engine/render/RenderBackend.h"
#include "tests/support/CaseFields.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

class WindowSettingsTest : public EngineFixture {
 protected:
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // a test calls Load.
  void Write(const std::string& text) { std::ofstream(dataDir() / WindowSettings::kFileName) << text; }
};

TEST_F(WindowSettingsTest, APlacementComesBackAsStored) {
  // The negative x matters: a window on a monitor to the left of the main one has such a position,
  // and it must survive the round trip.
  ASSERT_TRUE(WindowSettings::Save(dataDir(), {-300, 40, 600, 800}));
  auto p = WindowSettings::Load(dataDir());
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, -300);
  EXPECT_EQ(p->y, 40);
  EXPECT_EQ(p->width, 600);
  EXPECT_EQ(p->height, 800);
}

struct BadFile {
  const char* name;
  const char* text;
};
void PrintTo(const BadFile& c, std::ostream* os) { CaseFields(os).Field("name", c.name).Field("text", c.text); }

class WindowSettingsBadFileTest : public WindowSettingsTest, public ::testing::WithParamInterface<BadFile> {};

// The capture starts after the file is written and before Load, so the line it looks for comes
// from the loading.
TEST_P(WindowSettingsBadFileTest, IsNoPlacementAndSaysSo) {
  Write(GetParam().text);
  LogCapture log;
  EXPECT_FALSE(WindowSettings::Load(dataDir()));
  EXPECT_TRUE(log.Contains(WindowSettings::kFileName)) << "the log names the file";
}

// Each text breaks one rule: broken syntax, an array for an object, a missing key, a width of 10,
// a height of 100000, a fraction, a string for a number.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowSettingsBadFileTest,
    ::testing::Values(BadFile{"NotJson", "{\"x\": 1,"}, BadFile{"NotAnObject", "[1, 2, 3, 4]"},
                      BadFile{"MissingHeight", "{\"x\": 0, \"y\": 0, \"width\": 540}"},
                      BadFile{"TooSmall", "{\"x\": 0, \"y\": 0, \"width\": 10, \"height\": 960}"},
                      BadFile{"TooLarge", "{\"x\": 0, \"y\": 0, \"width\": 540, \"height\": 100000}"},
                      BadFile{"NotWhole", "{\"x\": 0.5, \"y\": 0, \"width\": 540, \"height\": 960}"},
                      BadFile{"Text", "{\"x\": \"left\", \"y\": 0, \"width\": 540, \"height\": 960}"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file gives no placement, as a bad one does, but must stay silent.
TEST_F(WindowSettingsTest, AFirstRunHasNoneAndLogsNothing) {
  LogCapture log;
  EXPECT_FALSE(WindowSettings::Load(dataDir()));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WindowSettingsTest, TheWindowOpensAsTheLastRunLeftItUnlessASizeIsGiven) {
  {
    DesktopWindow first;
    std::string error;
    // The last argument, true, makes the window use the stored placement and store its own on
    // closing.
    if (!first.Open(540, 960, error, true)) GTEST_SKIP() << "no GL window here: " << error;
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 600, 800);
    SDL_SetWindowPosition(SDL_GL_GetCurrentWindow(), 30, 50);
    first.Close();
  }
  // The first window's scope has ended here, so the second opens without it. Only the size is
  // compared; the position set above is not checked.
  auto stored = WindowSettings::Load(dataDir());
  ASSERT_TRUE(stored) << "closing stores the placement";
  EXPECT_EQ(stored->width, 600);
  EXPECT_EQ(stored->height, 800);
  int w = 0, h = 0;
  {
    DesktopWindow second;
    std::string error;
    // Asks for 540 by 960 on purpose: getting 600 by 800 shows that the stored size wins over the
    // one passed in.
    ASSERT_TRUE(second.Open(540, 960, error, true)) << error;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 800);
    EXPECT_EQ(second.display().width(), 600);
  }
  {
    DesktopWindow sized;  // --size: the size asked for, and nothing stored
    std::string error;
    ASSERT_TRUE(sized.Open(500, 900, error, false)) << error;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    EXPECT_EQ(w, 500);
    // Resized to a third size before closing, so that a wrongly stored placement would show below
    // as 400 instead of 600.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 700);
    sized.Close();
  }
  EXPECT_EQ(WindowSettings::Load(dataDir())->width, 600);
}

}  // namespace
}  // namespace tiptoe::test
