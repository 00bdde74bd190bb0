// Placement of rectangles: canvas scaling, anchors, pivots, scale, and the
// layout groups.
#include <gtest/gtest.h>

#include "engine/resources/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {

// No shared canvas here: tests build their own, so one can change the screen size beforehand.
class UILayoutTest : public EngineFixture {};

TEST_F(UILayoutTest, ScalerMatchesTheReferenceWidth) {
  struct Case {
    int w, h;
    float match, factor;
  } cases[] = {{1080, 1920, 0, 1}, {540, 960, 0, 0.5f}, {1080, 2160, 0, 1}, {1080, 2160, 1, 1.125f}, {720, 1920, 0.5f, 0.8164966f}};
  for (const Case& c : cases) {
    CanvasScaler scaler;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactorFor(c.w, c.h), c.factor, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
  }
}

TEST_F(UILayoutTest, AnchorsPivotAndScalePlaceRectanglesInPixels) {
  Screen::Set(540, 960, 0);  // half the reference: 0.5 px per unit
  GameObject* canvas = MakeCanvas();
  // Stretched with a 100-unit inset at the top.
  RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {0, 0});
  panel->anchorMin = {0, 0};
  panel->anchorMax = {1, 1};
  panel->SetOffsetMax({0, -100});
  Vec2 c[4];
  panel->GetScreenCorners(c);
  // Corners run bottom-left, top-left, top-right, bottom-right, with y growing upwards. The inset
  // of 100 units is 50 pixels, so the top lies at 960 - 50 = 910.
  EXPECT_NEAR(c[0].x, 0, 1e-3f);
  EXPECT_NEAR(c[0].y, 0, 1e-3f);
  EXPECT_NEAR(c[2].x, 540, 1e-3f);
  EXPECT_NEAR(c[2].y, 910, 1e-3f);
  // A 200 x 100 box pinned to the panel's top-left corner by its own top-left pivot.
  RectTransform* box = MakeRect("Box", panel->gameObject(), {20, -30}, {200, 100});
  box->anchorMin = box->anchorMax = {0, 1};
  box->pivot = {0, 1};
  box->GetScreenCorners(c);
  // At half scale the offset (20, -30) becomes 10 pixels right and 15 down, and the box measures
  // 100 x 50 pixels.
  EXPECT_NEAR(c[1].x, 10, 1e-3f);
  EXPECT_NEAR(c[1].y, 910 - 15, 1e-3f);
  EXPECT_NEAR(c[3].x, 10 + 100, 1e-3f);
  EXPECT_NEAR(c[3].y, 910 - 15 - 50, 1e-3f);
  // Scale works about the pivot.
  box->transform()->SetLocalScale({2, 2, 1});
  box->GetScreenCorners(c);
  // The pivot corner stays put while the box grows to 200 x 100 pixels, right and down from it.
  EXPECT_NEAR(c[1].x, 10, 1e-3f);
  EXPECT_NEAR(c[3].x, 10 + 200, 1e-3f);
  EXPECT_NEAR(c[3].y, 910 - 15 - 100, 1e-3f);
  EXPECT_EQ(box->gameObject()->layer(), 5) << "UI objects land on the UI layer";
}

TEST_F(UILayoutTest, GridFillsRowsFromTheUpperLeft) {
  GameObject* canvas = MakeCanvas();
  RectTransform* content = MakeRect("Content", canvas, {0, 0}, {350, 400});
  auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  // The first value is the left side and the third the top, which puts the first cell at (5, 7).
  grid->padding = {5, 0, 7, 0};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell", content->gameObject(), {0, 0}, {1, 1}));
  grid->LayoutNow();
  // 350 - 5 padding fits three 100-unit cells with 10 between them.
  const Vec2 expected[] = {{5, 7}, {115, 7}, {225, 7}, {5, 77}, {115, 77}};
  for (int i = 0; i < 5; ++i) {
    Vec2 corners[4], origin[4];
    cells[i]->GetScreenCorners(corners);
    content->GetScreenCorners(origin);
    EXPECT_NEAR(corners[1].x - origin[1].x, expected[i].x, 1e-3f) << "cell " << i;
    // Screen y grows upwards, so the subtraction is turned round to give a distance downwards.
    EXPECT_NEAR(origin[1].y - corners[1].y, expected[i].y, 1e-3f) << "cell " << i;
    EXPECT_EQ(cells[i]->rect().size(), Vec2(100, 50));
  }
}

TEST_F(UILayoutTest, HorizontalGroupSharesTheWidthWhenItControlsIt) {
  GameObject* canvas = MakeCanvas();
  RectTransform* row = MakeRect("Row", canvas, {0, 0}, {320, 80});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 10;
  group->childControlWidth = group->childControlHeight = true;
  RectTransform* a = MakeRect("A", row->gameObject(), {0, 0}, {10, 10});
  RectTransform* b = MakeRect("B", row->gameObject(), {0, 0}, {10, 10});
  RectTransform* hidden = MakeRect("Hidden", row->gameObject(), {0, 0}, {10, 10});
  // An inactive child takes neither width nor spacing. Two children share 320 - 10, so 155 each;
  // counting the third would leave (320 - 20) / 3 = 100.
  hidden->gameObject()->SetActive(false);
  group->LayoutNow();
  EXPECT_EQ(a->rect().size(), Vec2(155, 80));
  EXPECT_EQ(b->rect().size(), Vec2(155, 80));
  Vec2 ca[4], cb[4];
  a->GetScreenCorners(ca);
  b->GetScreenCorners(cb);
  // One width plus the spacing: 155 + 10.
  EXPECT_NEAR(cb[0].x - ca[0].x, 165, 1e-3f);
}

TEST_F(UILayoutTest, PaddingWrittenInPartKeepsTheOtherSides) {
  // Only "top" is written in the template, so the other three sides must keep the component's
  // defaults of 0.
  auto t = Templates::Parse("test/Padding", R"({ "name": "List", "components": [ { "type": "RectTransform" },
      { "type": "VerticalLayoutGroup", "padding": { "top": 20 } } ] })");
  ASSERT_TRUE(t);
  GameObject* go = Templates::Instantiate(*t);
  ASSERT_NE(go, nullptr);
  const RectOffset& p = go->GetComponent<VerticalLayoutGroup>()->padding;
  EXPECT_EQ(p.top, 20);
  EXPECT_EQ(p.left, 0);
  EXPECT_EQ(p.right, 0);
  EXPECT_EQ(p.bottom, 0);
}

}  // namespace tiptoe::test
