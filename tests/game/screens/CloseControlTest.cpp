// Every screen is left the same way: the red close button with its cross,
// at the top left of a full screen and at the top right of a pop-up's panel.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/UI_Diplomats.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

// One row of the table below. The panel field picks the check: a null panel means the button is
// measured against the screen's edges, a name means it is measured against that panel's top right
// corner.
struct CloseControl {
  const char* form;
  const char* control;
  const char* panel;  // the pop-up's panel; none for a full screen
};

const CloseControl kCloseControls[] = {
    {"SelectSkin", "BtnClose", nullptr},      {"GetItem", "BtnBack", nullptr},
    {"PlotWindow", "BtnClose", nullptr},      {"SignInAndTask", "BtnClose", nullptr},
    {"Setting", "BtnClose", "BG"},            {"Tips", "BtnClose", "Panel"},
    {"SelectLanguage", "btn_close", "center"},
};

// Corners 0 and 2 are the bottom left and the top right, so half their sum is the middle: (10, 20)
// and (50, 80) give (30, 50).
Vec2 Centre(GameObject* go) {
  Vec2 c[4];
  go->GetComponent<RectTransform>()->GetScreenCorners(c);
  return (c[0] + c[2]) * 0.5f;
}
Vec2 TopRight(GameObject* go) {
  Vec2 c[4];
  go->GetComponent<RectTransform>()->GetScreenCorners(c);
  return c[2];
}

class CloseControlTest : public ScreensFixture {};

TEST_F(CloseControlTest, EveryScreenClosesWithTheSameCrossInItsCorner) {
  BootOnScreens();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Empty until the first row's button has been read. That button's colour then becomes the
  // reference for the later rows, so the table can be reordered and no colour value is written
  // down here.
  std::optional<Color> colour;
  for (const CloseControl& c : kCloseControls) {
    SCOPED_TRACE(c.form);
    UI_Diplomats::instance()->ShowUI(c.form);
    Step(2, GameBoot::kDefaultHeadlessDt);
    GameObject* button = Child(c.form, c.control);
    ASSERT_NE(button, nullptr);
    GameObject* glyph = screens::Find(button, "Glyph");
    ASSERT_NE(glyph, nullptr) << "a pictogram, not a word";
    EXPECT_EQ(glyph->GetComponent<Image>()->sprite, "Image/UI/Close");
    if (!colour) colour = button->GetComponent<Image>()->color;
    EXPECT_EQ(button->GetComponent<Image>()->color, *colour) << "one colour";
    const Vec2 at = Centre(button);
    if (!c.panel) {
      // Screen y grows upwards, so the top is near h. On a 540 x 960 screen the button's centre
      // must lie left of x = 81 and above y = 864.
      EXPECT_LT(at.x, 0.15f * w);
      EXPECT_GT(at.y, 0.9f * h);
    } else {
      const Vec2 corner = TopRight(Child(c.form, c.panel));
      // The limit is a distance in pixels scaled by the width, about 43 on a screen 540 wide, so
      // the button may sit a little inside or outside the corner.
      EXPECT_LT(glm::length(at - corner), 0.08f * w) << "on the panel's top right corner";
    }
    UI_Diplomats::instance()->CloseUI(c.form);
    Step(2, GameBoot::kDefaultHeadlessDt);
  }
}

}  // namespace
}  // namespace tiptoe::test
