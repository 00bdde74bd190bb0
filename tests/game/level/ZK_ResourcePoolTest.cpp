/*
 * Checks a pool of prefab instances with a component that counts its own wake, activate and hide
 * callbacks. The tests take objects through the pool singleton, give them back with
 * Resource_Destory or SaveObject, then compare the counters, the idle count and the pointer that
 * the next take returns. Pointer equality is what tells a reused object from a new one.
 */
#include "game/level/ZK_ResourcePool.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {

class TestPooled : public ZK_ObjectBase {
  TIPTOE_COMPONENT(TestPooled)
 public:
  int awakes = 0, activates = 0, hides = 0;
  void Resource_Awake() override { ++awakes; }
  void Resource_Activate() override { ++activates; }
  void Resource_Hide() override { ++hides; }
};
TIPTOE_REGISTER_COMPONENT(TestPooled, nullptr)

namespace {

class ZK_ResourcePoolTest : public GameFixture {
 protected:
  ScopedResourceRoot root{std::filesystem::path(TIPTOE_TEST_FIXTURES) / "game"};
  PrefabRef prefab{"Prefab/Effect/Pooled"};
};

TEST_F(ZK_ResourcePoolTest, FirstInFirstOutAndMadeOnlyWhenEmpty) {
  ZK_ResourcePool* pool = ZK_ResourcePool::instance();
  auto* a = pool->TakeObject<TestPooled>(prefab);
  auto* b = pool->TakeObject<TestPooled>(prefab);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b) << "two takes with nothing idle make two objects";
  EXPECT_EQ(a->awakes, 1);
  EXPECT_EQ(a->activates, 1);
  // Giving back a before b matters: a last-in, first-out pool would return b below and fail.
  a->Resource_Destory();
  b->Resource_Destory();
  EXPECT_EQ(a->hides, 1);
  EXPECT_EQ(a->transform()->parent(), pool->transform()) << "idle objects wait under the pool";
  EXPECT_EQ(pool->IdleCount(prefab), 2u);
  EXPECT_EQ(pool->TakeObject<TestPooled>(prefab), a) << "the one given back first";
  EXPECT_EQ(a->awakes, 1);
  EXPECT_EQ(a->activates, 2);
}

TEST_F(ZK_ResourcePoolTest, GivingBackTwiceHasNoEffect) {
  ZK_ResourcePool* pool = ZK_ResourcePool::instance();
  auto* a = pool->TakeObject<TestPooled>(prefab);
  pool->SaveObject(a);
  // The second call must neither queue a again, which would let two takers share one object, nor
  // run its hide callback again.
  pool->SaveObject(a);
  EXPECT_EQ(pool->IdleCount(prefab), 1u);
  EXPECT_EQ(a->hides, 1);
}

TEST_F(ZK_ResourcePoolTest, TakenObjectFoundInThePoolIsReportedAndHandedOut) {
  ZK_ResourcePool* pool = ZK_ResourcePool::instance();
  auto* a = pool->TakeObject<TestPooled>(prefab);
  pool->SaveObject(a);
  // The flag now says taken while the object is still queued as idle; the take logs an error but
  // returns that same object.
  a->_isActivate = true;  // corrupted bookkeeping
  LogCapture log;
  EXPECT_EQ(pool->TakeObject<TestPooled>(prefab), a);
  EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"~~~资源获取失败"});
}

TEST_F(ZK_ResourcePoolTest, IdleObjectsSurviveSceneUnloads) {
  ZK_ResourcePool* pool = ZK_ResourcePool::instance();
  auto* a = pool->TakeObject<TestPooled>(prefab);
  a->Resource_Destory();
  world->UnloadAllButPersistent();
  EXPECT_EQ(pool->TakeObject<TestPooled>(prefab), a);
}

}  // namespace
}  // namespace tiptoe::test
