/*
 * Checks that LevelItemRotate turns a kinematic body by a fixed angle per frame, not per second,
 * and stops while its object is switched off.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/LevelItemRotate.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

class LevelItemRotateTest : public GameFixture {};

TEST_F(LevelItemRotateTest, TurnsItsBodyByTheVectorEveryFrameWhateverTheFrameTime) {
  world->AddSystem<PhysicsWorld>();
  GameObject* go = GameObject::Create("Fan");
  auto* body = go->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  go->AddComponent<BoxCollider>();
  go->AddComponent<LevelItemRotate>()->RotateVector = {0, 3, 0};
  Step(10, 0.01f);
  EXPECT_NEAR(go->transform()->eulerAngles().y, 30, 1e-3);
  // Frames five times as long still add 10 * 3 = 30 degrees, taking the total to 60.
  Step(10, 0.05f);
  EXPECT_NEAR(go->transform()->eulerAngles().y, 60, 1e-3);
  go->SetActive(false);
  Step(5, 0.05f);
  EXPECT_NEAR(go->transform()->eulerAngles().y, 60, 1e-3) << "switched off, it stands still";
}

}  // namespace
}  // namespace tiptoe::test
