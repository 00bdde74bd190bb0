// The camera's fit to a floor: the box lands whole inside the asked part of
// the screen and fills it in one direction; every shipped floor, on every
// screen shape, stands between the HUD's top and bottom rows as they are laid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/CameraFit.h"
#include "game/player/ZK_Camera.h"
#include "tests/support/CaseFields.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

struct ScreenBox {
  Vec2 min{1e9f}, max{-1e9f};
};
ScreenBox Project(const Camera& camera, const Bounds& box) {
  ScreenBox out;
  for (int i = 0; i < 8; ++i) {
    const Vec2 p(camera.WorldToScreenPoint(box.Corner(i)));
    out.min = glm::min(out.min, p);
    out.max = glm::max(out.max, p);
  }
  return out;
}

class CameraFitTest : public GameFixture {};

TEST_F(CameraFitTest, BoxFillsTheBandInItsTighterDirectionAndStaysWhole) {
  struct Case {
    const char* what;
    int width, height;
    Vec3 rotation;  // Euler degrees
    ScreenBand band;
    Bounds box;
  } cases[] = {
      {"square floor, portrait, looking down at 60", 540, 960, {60, 0, 0}, {0.02f, 0.15f, 0.98f, 0.8f}, {{-12, 0, -12}, {12, 1.5f, 12}}},
      {"long floor, fills the height", 540, 960, {60, 0, 0}, {0.02f, 0.15f, 0.98f, 0.8f}, {{-4, 0, -30}, {4, 1.5f, 30}}},
      {"wide floor on a square screen", 540, 540, {60, 0, 0}, {0.05f, 0.2f, 0.95f, 0.7f}, {{-40, 0, -6}, {40, 2, 6}}},
      {"off-centre box, a turned camera", 1080, 2400, {50, 30, 0}, {0.1f, 0.1f, 0.9f, 0.9f}, {{5, -1, 8}, {15, 3, 20}}},
      {"straight down", 600, 800, {90, 0, 0}, {0, 0, 1, 1}, {{-10, 0, -10}, {10, 0, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen::Set(c.width, c.height, 0);
    GameObject* go = GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<Camera>();
    const Quat rotation = EulerToQuat(c.rotation);
    go->transform()->SetRotation(rotation);
    go->transform()->SetPosition(
        CameraFit::Position(rotation, camera->fieldOfView(), camera->aspect(), camera->nearClipPlane(), c.band, c.box));
    const ScreenBox box = Project(*camera, c.box);
    const Vec2 lo(c.band.left * c.width, c.band.bottom * c.height), hi(c.band.right * c.width, c.band.top * c.height);
    constexpr float kPixel = 0.5f;
    EXPECT_GE(box.min.x, lo.x - kPixel);
    EXPECT_GE(box.min.y, lo.y - kPixel);
    EXPECT_LE(box.max.x, hi.x + kPixel);
    EXPECT_LE(box.max.y, hi.y + kPixel);
    // As large as fits: one direction touches both of its edges.
    const bool fillsAcross = box.min.x < lo.x + kPixel && box.max.x > hi.x - kPixel;
    const bool fillsUp = box.min.y < lo.y + kPixel && box.max.y > hi.y - kPixel;
    EXPECT_TRUE(fillsAcross || fillsUp) << box.min.x << "," << box.min.y << " .. " << box.max.x << "," << box.max.y;
    world->DestroyImmediate(go);
  }
}

struct Shape {
  const char* name;
  int width, height;  // the frame the game draws in (a landscape window draws a square)
};
void PrintTo(const Shape& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Field("width", c.width).Field("height", c.height);
}

class ShippedFloorFitTest : public ScreensFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    Screen::Set(GetParam().width, GetParam().height, 0);
  }
  /// Boots on the screens and shows the HUD as it stands in play.
  void BootToPlay(GameBootOptions options = {}) {
    BootOnScreens(options);
    game().SetGameState(EGameState::Playing);
    Step(3, GameBoot::kDefaultHeadlessDt);
  }
  static ScreenBox Rect(const std::string& path) {
    Vec2 c[4];
    Child("Game", path)->GetComponent<RectTransform>()->GetScreenCorners(c);
    ScreenBox b;
    for (const Vec2& p : c) b.min = glm::min(b.min, p), b.max = glm::max(b.max, p);
    return b;
  }
  /// What is wrong with where the current floor stands on the screen as the HUD is laid out now.
  static std::string Faults() {
    float rowsTop = 0, rowsBottom = static_cast<float>(Screen::height());
    for (const char* path : {"GameRoot/SkipRoot", "GameRoot/BtnGun"}) rowsTop = std::max(rowsTop, Rect(path).max.y);
    for (const char* path :
         {"ImgCoinBg", "GameRoot/TextLevelNum", "GameRoot/KeyParent", "GameRoot/BtnBack", "GameRoot/BtnReSet"})
      rowsBottom = std::min(rowsBottom, Rect(path).min.y);
    Bounds extent;
    if (!ZK_SceneManager::instance()->_curLevelData->Extent(extent)) return "no extent";
    const ScreenBox box = Project(*Camera::main(), extent);
    constexpr float kPixel = 1;
    std::string out;
    if (box.min.x < -kPixel || box.max.x > Screen::width() + kPixel) out += " cut at a side;";
    if (box.min.y < rowsTop - kPixel) out += " under the bottom row;";
    if (box.max.y > rowsBottom + kPixel) out += " under the top row;";
    return out;
  }
  /// Every shipped floor template's name.
  static std::vector<std::string> Floors() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Level" / "Formal"))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_P(ShippedFloorFitTest, EveryFloorStandsWholeBetweenTheHudRows) {
  BootToPlay();
  std::string faults;
  const std::vector<std::string> floors = Floors();
  for (const std::string& name : floors) {
    ASSERT_TRUE(ZK_SceneManager::instance()->RefreshLevel_Test(name)) << name;
    if (std::string f = Faults(); !f.empty()) faults += "  " + name + ":" + f + "\n";
  }
  EXPECT_GT(floors.size(), 50u);
  EXPECT_TRUE(faults.empty()) << faults;
}

TEST_P(ShippedFloorFitTest, ASpaceFloorStaysWholeAtEveryTilt) {
  GameBootOptions options;
  options.plotType = ELevelType::Space;
  BootToPlay(options);
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  ASSERT_EQ(scene->_curLevelType, ELevelType::Space);
  std::string faults;
  for (const std::string& name : Floors()) {
    if (name.rfind("space_", 0) != 0) continue;
    ASSERT_TRUE(scene->RefreshLevel_Test(name)) << name;
    for (const Vec3 tilt : {Vec3(20, 0, 20), Vec3(-20, 0, 20), Vec3(20, 0, -20), Vec3(-20, 0, -20)}) {
      scene->_rotateRoot->SetLocalEulerAngles(tilt);
      if (std::string f = Faults(); !f.empty())
        faults += "  " + name + " at " + std::to_string(tilt.x) + "," + std::to_string(tilt.z) + ":" + f + "\n";
    }
  }
  EXPECT_TRUE(faults.empty()) << faults;
}

TEST_P(ShippedFloorFitTest, AScreenThatChangesShapeRefitsTheFloor) {
  // Fitted on a wide screen, where a floor is as tall as the space allows, it
  // would be cut at the sides of this one; the next frame fits it again.
  Screen::Set(1920, 1080, 0);
  BootToPlay();
  ASSERT_TRUE(ZK_SceneManager::instance()->RefreshLevel_Test("mirror_01"));  // a wide floor
  Screen::Set(GetParam().width, GetParam().height, 0);
  Step(1, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(Faults(), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShippedFloorFitTest,
                         ::testing::Values(Shape{"Phone", 540, 960}, Shape{"Tablet", 600, 800},
                                           Shape{"TallPhone", 1080, 2400}, Shape{"Landscape", 540, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tiptoe::test
