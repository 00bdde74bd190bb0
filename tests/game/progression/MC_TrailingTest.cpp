// The trail effects on their real templates: the moving effect lingers 0.8 s
// after a stop while the standing one shows at once; footprints fall left,
// right, left, the first 0.1 s into the walk and then every 0.15 s.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Template.h"
#include "game/effects/ZK_Effect.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/MC_Trailing.h"
#include "game/progression/MC_TrailingFootprints.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

class TrailingEffectTest : public GameFixture {
 protected:
  /// An agent stand-in carrying the trail, as the agent puts it on.
  GameObject* Wear(const char* path) {
    agent = GameObject::Create("Agent");
    GameObject* trail = Templates::Instantiate(path, agent->transform());
    EXPECT_NE(trail, nullptr) << path;
    return trail;
  }
  /// One frame of `dt`, the agent having moved `speed` x dt along +z.
  void Walk(float speed, float dt) {
    Vec3 p = agent->transform()->position();
    agent->transform()->SetPosition(p + Vec3(0, 0, speed * dt));
    Step(1, dt);
  }
  GameObject* agent = nullptr;
};

TEST_F(TrailingEffectTest, MovingEffectLingersAfterAStop) {
  GameObject* trail = Wear("Prefab/Effect/Trailing_Dust");
  auto* effect = trail->GetComponent<MC_Trailing>();
  ASSERT_NE(effect, nullptr);
  effect->Init();
  ASSERT_TRUE(effect->_tuoWei && effect->_dongTai && effect->_jingTai);
  EXPECT_FALSE(effect->_trailRenderers.empty());
  EXPECT_FALSE(effect->_dongTai->activeSelf());

  const float dt = 0.05f;
  Step(1, dt);  // first position taken
  for (int i = 0; i < 10; ++i) Walk(4.0f, dt);
  EXPECT_TRUE(effect->_dongTai->activeSelf());
  EXPECT_FALSE(effect->_jingTai->activeSelf());

  // Stopped: 15 frames (0.75 s) still show the moving part, the 16th (0.8 s) hides it.
  for (int i = 0; i < 15; ++i) {
    Walk(0.0f, dt);
    ASSERT_TRUE(effect->_dongTai->activeSelf()) << "frame " << i;
    ASSERT_TRUE(effect->_jingTai->activeSelf()) << "frame " << i;
  }
  Walk(0.0f, dt);
  EXPECT_FALSE(effect->_dongTai->activeSelf());
  // Creeping below the 0.5 line is still standing.
  Walk(0.45f, dt);
  EXPECT_TRUE(effect->_jingTai->activeSelf());
  Walk(0.6f, dt);
  EXPECT_FALSE(effect->_jingTai->activeSelf());
  EXPECT_TRUE(effect->_dongTai->activeSelf());

  effect->ClearTrail();
  for (auto& streak : effect->_trailRenderers) EXPECT_EQ(streak->positionCount(), 0);
}

TEST_F(TrailingEffectTest, FootprintsAlternateFeetAtTheirPace) {
  GameObject* levelRoot = GameObject::Create("LevelRoot");
  levelRoot->transform()->SetPosition(Vec3(0, 0.5f, 0));
  GameObject::Create("SceneManager")->AddComponent<ZK_SceneManager>();
  ZK_SceneManager::instance()->_rotateRoot = levelRoot->transform();

  GameObject* trail = Wear("Prefab/Effect/Trailing_Footprints");
  auto* feet = trail->GetComponent<MC_TrailingFootprints>();
  ASSERT_NE(feet, nullptr);
  feet->Init();

  const float dt = 0.05f;
  Step(1, dt);
  struct Print {
    int frame;
    float x;
  };
  std::vector<Print> prints;
  for (int frame = 1; frame <= 11; ++frame) {
    const int before = levelRoot->transform()->childCount();
    Walk(3.0f, dt);
    if (levelRoot->transform()->childCount() > before) {
      Transform* print = levelRoot->transform()->GetChild(levelRoot->transform()->childCount() - 1);
      prints.push_back({frame, print->localPosition().x});
      EXPECT_NEAR(print->localPosition().y, 0.2f, 1e-4f);
      EXPECT_NEAR(glm::dot(print->forward(), Vec3(0, 0, 1)), 1.0f, 1e-3f);
    }
    if (frame == 6) {
      // Standing still does not bring the next print closer.
      for (int i = 0; i < 5; ++i) Walk(0.0f, dt);
    }
  }
  // 0.1 s in (frame 2), then every 3 frames of walking: 5, 8 (after the pause), 11.
  ASSERT_EQ(prints.size(), 4u);
  EXPECT_EQ(prints[0].frame, 2);
  EXPECT_EQ(prints[1].frame, 5);
  EXPECT_EQ(prints[2].frame, 8);
  EXPECT_EQ(prints[3].frame, 11);
  EXPECT_NEAR(prints[0].x, -0.6f, 1e-4f);  // left
  EXPECT_NEAR(prints[1].x, 0.6f, 1e-4f);   // right
  EXPECT_NEAR(prints[2].x, -0.6f, 1e-4f);  // left
}

}  // namespace
}  // namespace tiptoe::test
