/*
 * Checks how long an effect lives, how it follows a transform and returns to the pool, and how the
 * material cloner swaps renderer materials. PlayEffect puts an effect on the manager's live list;
 * the manager's updates then age and move it, and once its life is over it leaves the list and
 * counts as idle in ZK_ResourcePool. Stepping the world alone is not the whole loop, so timed
 * cases advance world and manager together through Run.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/ZK_Effect.h"
#include "game/effects/ZK_MaterialCloner.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/level/ZK_ResourcePool.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

class ZK_EffectTest : public GameFixture {
 protected:
  /// Steps the manager (as the game loop does) for `seconds` in frames of `dt`.
  void Run(float seconds, float dt = 0.05f) {
    // The 1e-4 slack absorbs rounding in the running sum, so 0.95 s at 0.05 s gives 19 frames and
    // not a stray twentieth.
    for (float t = 0; t < seconds - 1e-4f; t += dt) {
      Step(1, dt);
      Zk_EffectManager::instance()->DoUpdate(dt);
    }
  }
  size_t Live() { return Zk_EffectManager::instance()->_lifeEffectList.size(); }
};

TEST_F(ZK_EffectTest, LifetimeComesFromRealLifeOrTheParticleSystems) {
  // The object stays inactive until the real life and the particle systems are set, because _life
  // is read straight after activation, without a single frame in between.
  auto effectWith = [](float realLife, std::vector<std::pair<bool, float>> systems) {
    GameObject* go = GameObject::Create("Fx");
    go->SetActive(false);
    auto* e = go->AddComponent<ZK_Effect>();
    e->_realLife = realLife;
    for (auto [loop, duration] : systems) {
      auto* ps = GameObject::Create("Ps", go->transform())->AddComponent<ParticleSystem>();
      ps->SetLooping(loop);
      ps->SetDuration(duration);
    }
    go->SetActive(true);
    return e->_life;
  };
  EXPECT_EQ(effectWith(1.5f, {{true, 3}}), 1.5f) << "real life wins over a loop";
  // With no real life, systems of 0.5 s and 2 s give 2, neither the first duration nor their sum
  // of 2.5.
  EXPECT_EQ(effectWith(0, {{false, 0.5f}, {false, 2}}), 2);
  // The 9 s system comes after the loop and is not counted, which leaves the 0.5 s found before
  // it.
  EXPECT_EQ(effectWith(0, {{false, 0.5f}, {true, 2}, {false, 9}}), 0.5f) << "stops at the first loop";
  // Nothing precedes the loop here, so the life is -1, the value for an effect without an end.
  EXPECT_EQ(effectWith(0, {{true, 0.5f}, {false, 2}}), -1) << "a looping first system never ends";
}

TEST_F(ZK_EffectTest, ShippedEffectEndsAfterItsRealLifeAndGoesBackToThePool) {
  const PrefabRef camouflage("Prefab/Effect/Camouflage");  // _realLife 1.0
  ZK_Effect* e = Zk_EffectManager::instance()->PlayEffect(camouflage, nullptr, {1, 2, 3});
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->transform()->position(), Vec3(1, 2, 3));
  EXPECT_TRUE(e->gameObject()->activeSelf());
  Run(0.95f);
  EXPECT_EQ(Live(), 1u);
  // Two more frames bring the age to 1.05 s. Checking at 0.95 and 1.05 keeps both sides a full
  // frame away from the 1.0 s limit, where rounding could decide.
  Run(0.1f);
  EXPECT_EQ(Live(), 0u);
  EXPECT_FALSE(e->gameObject()->activeSelf());
  // The instance is switched off and kept, not destroyed, so the pointer e may still be used here
  // and can be compared with the next effect played.
  EXPECT_EQ(ZK_ResourcePool::instance()->IdleCount(camouflage), 1u);
  EXPECT_EQ(Zk_EffectManager::instance()->PlayEffect(camouflage, nullptr, {0, 0, 0}), e) << "reused";
}

TEST_F(ZK_EffectTest, FollowsItsTransformUntilThatIsDestroyed) {
  GameObject* body = GameObject::Create("GuardBody");
  ZK_Effect* e = Zk_EffectManager::instance()->PlayEffect(PrefabRef("Prefab/Effect/Success"), body->transform(), {});
  body->transform()->SetPositionAndRotation({4, 0, 2}, AngleAxis(90, Vectors::kUp));
  Run(0.05f);
  EXPECT_EQ(e->transform()->position(), Vec3(4, 0, 2));
  EXPECT_LT(AngleBetween(e->transform()->rotation(), body->transform()->rotation()), 1e-3f);
  // The effect is still playing when its target goes. Frames run after the destruction show that
  // the update copes with a vanished transform and leaves the last position alone.
  world->Destroy(body);
  Run(0.05f);
  body = nullptr;
  Run(0.05f);
  EXPECT_EQ(e->transform()->position(), Vec3(4, 0, 2)) << "stays where it last was";
}

TEST_F(ZK_EffectTest, EmptyTemplateAndRemovals) {
  Zk_EffectManager* manager = Zk_EffectManager::instance();
  EXPECT_EQ(manager->PlayEffect(PrefabRef(), nullptr, {}), nullptr);
  EXPECT_EQ(Live(), 0u);
  ZK_Effect* a = manager->PlayEffect(PrefabRef("Prefab/Effect/Hit"), nullptr, {});
  manager->PlayEffect(PrefabRef("Prefab/Effect/Shoot"), nullptr, {});
  manager->RemoveEffect(a);
  EXPECT_EQ(Live(), 1u);
  manager->RemoveEffect(a);  // already pooled: harmless
  manager->RemoveEffect(nullptr);
  // Two removals still leave one idle entry. A second entry for the same instance could hand it to
  // two users at once.
  EXPECT_EQ(ZK_ResourcePool::instance()->IdleCount(PrefabRef("Prefab/Effect/Hit")), 1u);
  manager->RemoveAllEffect();
  EXPECT_EQ(Live(), 0u);
  EXPECT_EQ(ZK_ResourcePool::instance()->IdleCount(PrefabRef("Prefab/Effect/Shoot")), 1u);
}

TEST_F(ZK_EffectTest, EveryShippedEffectLoadsWithALifetime) {
  for (const char* name : {"Camouflage", "Shoot", "ShootHit", "Success", "ElectricShock", "Hit", "Symbol", "Doubt",
                           "Shout", "KnifeAttack", "KnifeAim"}) {
    SCOPED_TRACE(name);
    ZK_Effect* e =
        Zk_EffectManager::instance()->PlayEffect(PrefabRef(std::string("Prefab/Effect/") + name), nullptr, {});
    ASSERT_NE(e, nullptr);
    // Above zero rules out both an effect with no duration and the -1 of an endless loop, which
    // would stay on the live list.
    EXPECT_GT(e->_life, 0);
  }
}

TEST_F(ZK_EffectTest, MaterialClonerCopiesAllButTheKeptSlot) {
  auto shared = Material::Load("Materials/Standard");
  GameObject* go = GameObject::Create("Decor");
  // The renderer must have its materials before the cloner wakes, so the tree is built inactive
  // and switched on last.
  go->SetActive(false);
  auto* r = GameObject::Create("Mesh", go->transform())->AddComponent<MeshRenderer>();
  r->SetSharedMaterials({shared, shared, shared});
  go->AddComponent<ZK_MaterialCloner>();
  go->SetActive(true);
  ASSERT_EQ(r->sharedMaterials().size(), 3u);
  // All three slots start with the same material, so a changed pointer means a clone. Slots 0 and
  // 2 change, and slot 1 is the kept one.
  EXPECT_NE(r->sharedMaterials()[0], shared);
  EXPECT_EQ(r->sharedMaterials()[1], shared);
  EXPECT_NE(r->sharedMaterials()[2], shared);
  // Painting the clone red must leave the shared material white, or every other user of it would
  // change colour too.
  r->sharedMaterials()[0]->SetColor(Color(1, 0, 0, 1));
  EXPECT_EQ(shared->color(), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace tiptoe::test
