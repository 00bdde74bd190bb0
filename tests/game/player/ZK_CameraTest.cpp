/*
 * Checks three small components that work on transforms: the camera that picks its position from
 * the screen's shape, a speed meter, and an object that turns with the main camera. The camera is
 * set up by a direct call to Init, after the screen size and its two positions are in place. The
 * other two are driven by stepping frames, and their results are read after the step.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/player/MC_GetCurSpeed.h"
#include "game/player/MC_RotationWithMainCamera.h"
#include "game/player/ZK_Camera.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

class ZK_CameraTest : public GameFixture {};

TEST_F(ZK_CameraTest, AspectFitBlendsBetweenTheTallAndTheCommonPosition) {
  const Vec3 common{0, 30, -20}, tall{0, 36, -24};
  // Halfway between the two aspect limits the blend is linear, so the expected position is the
  // mean of both, (0, 33, -22). The case uses a height of 1000000 to keep the rounding of the
  // width to whole pixels negligible.
  const float mid = (ZK_Camera::kTallAspect + ZK_Camera::kCommonAspect) / 2;
  struct Case {
    int width, height;
    bool adapt;
    Vec3 expected;
  } cases[] = {
      {400, 1000, true, tall},          // 0.40: taller than the tall limit
      {750, 1000, true, common},        // 0.75: wider than 9:16
      {1080, 1920, true, common},       // exactly 9:16
      {static_cast<int>(mid * 1000000), 1000000, true, (common + tall) * 0.5f},
      {400, 1000, false, {1, 2, 3}},    // without the fit the scene's position stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    Screen::Set(c.width, c.height, 0);
    GameObject* go = GameObject::Create("Main Camera");
    go->transform()->SetPosition({1, 2, 3});
    auto* cam = go->AddComponent<ZK_Camera>();
    cam->_isAdapterCamera = c.adapt;
    cam->_commonPosition1 = common;
    cam->_commonPosition2 = tall;
    cam->Init();
    EXPECT_NEAR(glm::distance(go->transform()->position(), c.expected), 0, 1e-3);
    world->DestroyImmediate(go);
  }
}

TEST_F(ZK_CameraTest, SpeedMeterReportsLastFrameMotionAndZeroAtRest) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({100, 0, 0});
  GameObject* go = GameObject::Create("Mover", parent->transform());
  auto* meter = go->AddComponent<MC_GetCurSpeed>();
  // Two frames at rest let the meter take its starting position, so the parent's offset of 100 is
  // not read as motion.
  Step(2, 0.02f);
  EXPECT_EQ(meter->curSpeed, 0);
  EXPECT_EQ(meter->_curDir, Vec3(0));
  // A move of 0.1 within a frame of 0.02 s gives 5 units per second.
  go->transform()->SetLocalPosition({0, 0, 0.1f});
  Step(1, 0.02f);
  EXPECT_NEAR(meter->curSpeed, 5, 1e-4);
  EXPECT_NEAR(glm::distance(meter->_curDir, Vec3(0, 0, 1)), 0, 1e-5);
  EXPECT_NEAR(meter->_lastPos.z, 0.1f, 1e-6) << "measured in the parent's space";
  // Measured in world space, this jump of 100 units would read as 5000 units per second.
  parent->transform()->SetPosition({0, 0, 0});
  Step(1, 0.02f);
  EXPECT_EQ(meter->curSpeed, 0) << "a moving parent does not count for a local meter";
}

TEST_F(ZK_CameraTest, FacesTheMainCameraEachFrame) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->AddComponent<Camera>();
  camGo->transform()->SetEulerAngles({60, 10, 0});
  GameObject* label = GameObject::Create("Label");
  label->AddComponent<MC_RotationWithMainCamera>();
  Step(1);
  EXPECT_LT(AngleBetween(label->transform()->rotation(), camGo->transform()->rotation()), 1e-3f);
}

}  // namespace
}  // namespace tiptoe::test
