// What the UI hands the 2D pass: every shown graphic back to front, except
// those an opaque full-screen panel above them hides; and the tree's cached
// per-object parts follow components as they come and go.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Texture.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {

class UIOverlayTest : public EngineFixture {
 protected:
  /// Vertices the UI submits for one frame.
  size_t DrawnVertices() {
    Overlay2D overlay;
    UISystem::Find()->DrawOverlay(overlay);
    return overlay.vertices().size();
  }
};

struct CoverCase {
  const char* name;
  bool hides;
  void (*change)(Image& cover, RectTransform& rect);
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

// Behind: a small panel. Then the cover (a full-screen plain colour unless the
// case changes it), then a small panel in front. Six vertices a panel.
TEST_F(UIOverlayTest, OnlyAnOpaqueFullScreenPanelHidesWhatLiesBelow) {
  const CoverCase cases[] = {
      {"opaque colour over the screen", true, [](Image&, RectTransform&) {}},
      {"larger than the screen", true, [](Image&, RectTransform& r) { r.sizeDelta = {200, 200}; }},
      {"translucent colour", false, [](Image& i, RectTransform&) { i.color.a = 0.5f; }},
      {"pressed tint with alpha", false, [](Image& i, RectTransform&) { i.canvasTint.a = 0.9f; }},
      {"a picture (may hold alpha)", false, [](Image& i, RectTransform&) { i.SetTexture(Texture::White()); }},
      {"filled only in part", false,
       [](Image& i, RectTransform&) {
         i.type = ImageType::Filled;
         i.fillMethod = FillMethod::Horizontal;
         i.fillAmount = 0.5f;
       }},
      {"one unit short of the top", false, [](Image&, RectTransform& r) { r.SetOffsetMax({0, -1}); }},
      {"turned", false, [](Image&, RectTransform& r) { r.transform()->SetLocalEulerAngles({0, 0, 10}); }},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* canvas = MakeCanvas();
    MakeRect("Behind", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<Image>();
    RectTransform* coverRect = MakeRect("Cover", canvas, {0, 0}, {0, 0});
    coverRect->anchorMin = {0, 0};
    coverRect->anchorMax = {1, 1};
    Image* cover = coverRect->gameObject()->AddComponent<Image>();
    MakeRect("Front", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<Image>();
    c.change(*cover, *coverRect);
    EXPECT_EQ(DrawnVertices(), c.hides ? 12u : 18u);
    World::Current().Destroy(canvas);
    Step();
  }
}

TEST_F(UIOverlayTest, GraphicsAddedOrRemovedAfterAWalkShowInTheNext) {
  GameObject* canvas = MakeCanvas();
  GameObject* box = MakeRect("Box", canvas, {0, 0}, {100, 100})->gameObject();
  UISystem& ui = *UISystem::Find();
  EXPECT_TRUE(ui.Collect().empty());
  Image* image = box->AddComponent<Image>();
  ASSERT_EQ(ui.Collect().size(), 1u);
  EXPECT_EQ(ui.Collect()[0].graphic, image);
  World::Current().Destroy(image);
  Step();
  EXPECT_TRUE(ui.Collect().empty());
  EXPECT_EQ(ui.RaycastTop(CentreOf(box)), nullptr);
}

}  // namespace tiptoe::test
