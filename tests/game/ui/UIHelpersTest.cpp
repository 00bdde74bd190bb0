// Duration texts, the snapping page scroller, text height fitting, the
// vertex effects and the vertex colour wave.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/ColorChangerVertex.h"
#include "game/ui/Outline8.h"
#include "game/ui/ScrollViweCenterOnChild.h"
#include "game/ui/TextSpacing.h"
#include "game/ui/UGUI_AutoTextHeight.h"
#include "game/ui/UIUtils.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {

// Hours and minutes are left out when they are zero, seconds never are: 3600 gives 1h0s, with no
// 0m between. Division truncates toward zero, so -75 splits into -1 minute and -15 seconds, and
// each part carries its own sign.
TEST(UIUtilsTest, DurationTexts) {
  const std::pair<int, const char*> cases[] = {{0, "0s"}, {5, "5s"}, {59, "59s"}, {60, "1m0s"}, {75, "1m15s"},
                                               {3600, "1h0s"}, {3725, "1h2m5s"}, {-75, "-1m-15s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UIUtils::GetSecondString_HMS(seconds), text) << seconds;
}

class UIHelpersTest : public GameFixture {
 protected:
  // The raycaster is included so that simulated touches can reach what stands on the canvas.
  GameObject* Canvas1080() {
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    return go;
  }
};

// A view 600 wide holds three pages, each 400 wide with a gap of 100, in one row. Tests drag with
// simulated touches, then read the chosen page and the content's position, and the pages announced
// through onCenter collect in a vector.
class PagesTest : public UIHelpersTest {
 protected:
  void SetUp() override {
    UIHelpersTest::SetUp();
    GameObject* canvas = Canvas1080();
    GameObject* view = GameObject::Create("View", canvas->transform());
    auto* vrt = view->AddComponent<RectTransform>();
    vrt->sizeDelta = {600, 400};
    // With the pivot on the left edge and the position at -300, the view spans -300 to 300 and so
    // stays centred on the canvas.
    vrt->pivot = {0, 0.5f};
    vrt->anchoredPosition = {-300, 0};
    view->AddComponent<Image>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    // Without inertia the content does not glide on after release, so the page scroller alone
    // decides where it ends.
    scroll->inertia = false;
    content = GameObject::Create("Content", view->transform())->AddComponent<RectTransform>();
    content->anchorMin = content->anchorMax = {0, 0.5f};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {1800, 400};
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {400, 400};
    grid->spacing = {100, 0};
    grid->constraint = GridConstraint::FixedRowCount;
    grid->constraintCount = 1;
    for (int i = 0; i < 3; ++i) GameObject::Create("Page", content->transform())->AddComponent<RectTransform>();
    scroll->content = content;
    pages = view->AddComponent<ScrollViweCenterOnChild>();
    // The pages and the scroll content are in place before Init, because the snapping positions
    // come from them.
    pages->Init();
    pages->onCenter.AddListener([this](GameObject* page) { centred.push_back(page); });
    // Moves to the first page without animation. The listener is already attached but is not
    // called for this, so the tests can count from an empty list.
    pages->SetChildInIndex(0, false);
    Step(2);
    centre = Vec2(540, 960);
  }
  void Drag(Vec2 by, int frames) {
    TouchDown(0, centre);
    Step();
    for (int i = 1; i <= frames; ++i) {
      // The cast keeps the division fractional; with integers every step but the last would be 0
      // and the finger would jump. Fewer frames over the same distance make a faster drag.
      TouchMove(0, centre + by * (static_cast<float>(i) / frames));
      Step();
    }
    TouchUp(0, centre + by);
    Step();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  ScrollViweCenterOnChild* pages = nullptr;
  std::vector<GameObject*> centred;
  Vec2 centre;
};

TEST_F(PagesTest, ChildPositionsCentreEachPage) {
  // The page centres lie 200, 700 and 1200 from the content's left edge and the view's centre at
  // 300, so the content must stand at 300 - 200 = 100, then -400 and -900.
  EXPECT_EQ(pages->childrenPositions(), (std::vector<float>{100, -400, -900}));
  EXPECT_EQ(content->anchoredPosition.x, 100);
  // At 100 the content's left edge is inside the view, which a clamped or elastic scroll would
  // pull back to 0; unrestricted movement lets the first page stay centred.
  EXPECT_EQ(scroll->movementType, MovementType::Unrestricted);
}

TEST_F(PagesTest, AQuickFlickTurnsThePageEvenWhenTheContentBarelyMoved) {
  Drag({-80, 0}, 2);  // 0.06 s, 80 pixels left; the content moved about 60
  // The content is near 40, still far closer to 100 than to -400, so distance alone would keep
  // page 0; the speed of the flick turns the page.
  EXPECT_EQ(pages->CurChildIndex(), 1);
  Step(30);
  EXPECT_EQ(content->anchoredPosition.x, -400);
  // A page turn is announced once, with the page it arrived at.
  ASSERT_EQ(centred.size(), 1u);
  EXPECT_EQ(centred[0], content->transform()->GetChild(1)->gameObject());
}

TEST_F(PagesTest, ASlowDragSnapsToTheNearestPage) {
  // The halfway point between pages 0 and 1 is -150, so the content has to move more than 250
  // before a slow drag changes the page. This one falls short and returns to 100; the next one
  // passes it.
  Drag({-150, 0}, 20);  // 0.4 s, not far enough to pass half a page
  EXPECT_EQ(pages->CurChildIndex(), 0);
  Step(30);
  EXPECT_EQ(content->anchoredPosition.x, 100);
  Drag({-400, 0}, 20);
  EXPECT_EQ(pages->CurChildIndex(), 1);
}

TEST_F(UIHelpersTest, AutoTextHeightFitsTheLabelAndItsParent) {
  GameObject* canvas = Canvas1080();
  auto* box = GameObject::Create("Box", canvas->transform())->AddComponent<RectTransform>();
  box->sizeDelta = {400, 50};
  GameObject* go = GameObject::Create("Label", box->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = {400, 20};
  auto* label = go->AddComponent<Text>();
  label->fontSize = 40;
  label->text = "one";
  go->AddComponent<UGUI_AutoTextHeight>();
  // The height is fitted as soon as the component is added, before any frame has run.
  EXPECT_NEAR(rt->rect().height, label->lineHeight(), 1e-3f);
  label->text = "a much longer text that wraps onto several lines in four hundred units";
  // A changed text is picked up on the next frame, not at the assignment.
  Step();
  EXPECT_NEAR(rt->rect().height, label->preferredHeight(), 1e-3f);
  EXPECT_GT(label->preferredHeight(), 2 * label->lineHeight());
  // The parent follows the label with 10 units to spare, so its own starting height of 50 is
  // overwritten.
  EXPECT_NEAR(box->rect().height, label->preferredHeight() + 10, 1e-3f);
}

TEST_F(UIHelpersTest, OutlinesDrawCopiesUnderTheGraphicAndSpacingSpreadsLines) {
  GameObject* canvas = Canvas1080();
  GameObject* go = GameObject::Create("Label", canvas->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = {800, 100};
  auto* label = go->AddComponent<Text>();
  label->text = "AB";
  label->fontSize = 40;
  label->alignment = TextAnchor::MiddleCenter;
  UIMesh plain;
  label->Rebuild(plain, rt->rect(), 1);
  auto* spacing = go->AddComponent<TextSpacing>();
  spacing->Spacing = 20;
  UIMesh spaced;
  label->Rebuild(spaced, rt->rect(), 1);
  // Two letters with two triangles each make 12 vertices, so the second glyph begins at index 6.
  ASSERT_EQ(plain.VertexCount(), 12u);
  // Centred: the first glyph moves 10 left, the second 10 right.
  EXPECT_NEAR(spaced.parts[0].vertices[0].position.x - plain.parts[0].vertices[0].position.x, -10, 1e-3f);
  EXPECT_NEAR(spaced.parts[0].vertices[6].position.x - plain.parts[0].vertices[6].position.x, 10, 1e-3f);
  // Switched off so that the outlined mesh can be compared with the plain one; otherwise the
  // original would still be spread.
  spacing->SetEnabled(false);
  auto* outline = go->AddComponent<Outline8>();
  outline->effectColor = Color(0, 0, 0, 1);
  outline->effectDistance = {2, 2};
  UIMesh outlined;
  label->Rebuild(outlined, rt->rect(), 1);
  // Eight copies and the original make nine sets of 12 vertices, 108 in all.
  ASSERT_EQ(outlined.VertexCount(), 9 * 12u);
  // The original comes last (on top), unchanged.
  const auto& v = outlined.parts[0].vertices;
  EXPECT_EQ(v[v.size() - 12].position, plain.parts[0].vertices[0].position);
  EXPECT_EQ(v[0].color, Color(0, 0, 0, 1));
  EXPECT_EQ(v[0].position, plain.parts[0].vertices[0].position + Vec2(2, 2));
}

TEST_F(UIHelpersTest, ColourWaveFollowsTheDistanceAndTheLevelTime) {
  GameObject* go = GameObject::Create("Rainbow");
  auto* renderer = go->AddComponent<MeshRenderer>();
  ASSERT_TRUE(renderer->SetMesh(std::string_view("Box")));
  auto* wave = go->AddComponent<ColorChangerVertex>();
  Step(5, 0.1f);
  const Vertex& v = renderer->mesh()->vertices()[0];
  // The time is read after the last frame, so it is the same value that frame coloured the
  // vertices with.
  float m = glm::length(v.position), t = Time::timeSinceLevelLoad();
  // The vertex's distance from the mesh origin sets the phase and the level time moves it, at a
  // different rate for each channel. The absolute value keeps every channel between 0 and 1.
  EXPECT_NEAR(v.color.r, std::abs(std::sin(m + t)), 1e-5f);
  EXPECT_NEAR(v.color.g, std::abs(std::sin(m + 0.45f * t)), 1e-5f);
  EXPECT_NEAR(v.color.b, std::abs(std::sin(m + 1.2f * t)), 1e-5f);
  EXPECT_EQ(wave->colors().size(), renderer->mesh()->vertices().size());
}

}  // namespace tiptoe::test
