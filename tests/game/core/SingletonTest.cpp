/*
 * Checks the lifetime rules of three singleton bases: a plain object, a component living in a
 * scene, and a component that moves its object to the persistent scene. In each, instance()
 * creates what is missing, while existing() on the first two only reports what is there. The
 * persistent kind also links its live instances in a list with the current one at the head.
 */
#include "engine/resources/ComponentRegistry.h"
#include "game/core/Mono_Singleton.h"
#include "game/core/Mono_Singleton_DontDestroyOnLoad.h"
#include "game/core/Singleton.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {

class PlainManager : public Singleton<PlainManager> {
 public:
  int value = 7;
};

class SceneManagerThing : public Mono_Singleton<SceneManagerThing> {
  TIPTOE_COMPONENT(SceneManagerThing)
};

class Persistent : public Mono_Singleton_DontDestroyOnLoad<Persistent> {
  TIPTOE_COMPONENT(Persistent)
};

namespace {

class SingletonTest : public GameFixture {};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndResetByResetAll) {
  PlainManager* a = PlainManager::instance();
  // Changed from the default 7, so that reading 7 again after ResetAll shows a newly made object.
  a->value = 9;
  EXPECT_EQ(PlainManager::instance(), a);
  SingletonRegistry::ResetAll();
  EXPECT_EQ(PlainManager::existing(), nullptr);
  EXPECT_EQ(PlainManager::instance()->value, 7);
}

TEST_F(SingletonTest, FirstAccessCreatesAnObjectNamedAfterTheType) {
  SceneManagerThing* s = SceneManagerThing::instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject()->name(), "SceneManagerThing");
  EXPECT_EQ(SceneManagerThing::instance(), s);
  EXPECT_FALSE(s->gameObject()->scene()->isPersistent());
  // The object goes away when the frame runs, hence the Step. The check uses existing() because
  // instance() would create a replacement.
  Destroy(s->gameObject());
  Step();
  EXPECT_EQ(SceneManagerThing::existing(), nullptr) << "forgotten once destroyed";
}

// instance() searches the scenes before it creates anything, so a component placed by hand becomes
// the singleton.
TEST_F(SingletonTest, AccessorFindsAnExistingComponentInTheScenes) {
  GameObject* holder = GameObject::Create("Holder");
  auto* mine = holder->AddComponent<SceneManagerThing>();
  EXPECT_EQ(SceneManagerThing::instance(), mine);
  EXPECT_EQ(GameObject::Find("SceneManagerThing"), nullptr) << "no second object";
}

// A lone instance has itself as NextInstance and null as PrevInstance, so code walking the list
// must stop on self and not on null. Disabling it drops the count to 0 but leaves it current, so
// no second object is made.
TEST_F(SingletonTest, PersistentFirstInstanceIsItsOwnNextAndStaysAfterDisable) {
  GameObject* go = GameObject::Create("Agent2");
  auto* first = go->AddComponent<Persistent>();
  EXPECT_EQ(Persistent::InstanceCount(), 1);
  EXPECT_EQ(Persistent::instance(), first);
  EXPECT_EQ(first->NextInstance, first);
  EXPECT_EQ(first->PrevInstance, nullptr);
  EXPECT_TRUE(go->scene()->isPersistent());

  first->SetEnabled(false);
  EXPECT_EQ(Persistent::InstanceCount(), 0);
  EXPECT_EQ(Persistent::instance(), first) << "still current and reachable";
  EXPECT_EQ(GameObject::Find("Persistent"), nullptr) << "no replacement object";
}

// Enabling b puts it in front of a, giving b -> a. Disabling b takes it out of the list and makes
// a the head again, with a null PrevInstance and a count of 1.
TEST_F(SingletonTest, MostRecentlyEnabledInstanceIsCurrent) {
  auto* a = GameObject::Create("A")->AddComponent<Persistent>();
  auto* b = GameObject::Create("B")->AddComponent<Persistent>();
  EXPECT_EQ(Persistent::instance(), b);
  EXPECT_EQ(b->NextInstance, a);
  EXPECT_EQ(a->PrevInstance, b);
  EXPECT_EQ(Persistent::InstanceCount(), 2);
  b->SetEnabled(false);
  EXPECT_EQ(Persistent::instance(), a);
  EXPECT_EQ(a->PrevInstance, nullptr);
  EXPECT_EQ(Persistent::InstanceCount(), 1);
}

TEST_F(SingletonTest, PersistentAccessorCreatesAndMarksTheObject) {
  Persistent* p = Persistent::instance();
  EXPECT_EQ(p->gameObject()->name(), "Persistent");
  EXPECT_TRUE(p->gameObject()->scene()->isPersistent());
  EXPECT_EQ(Persistent::InstanceCount(), 1);
  // The object was moved to the persistent scene on creation, so this unload leaves it standing
  // and instance() returns the same pointer.
  world->UnloadAllButPersistent();
  EXPECT_EQ(Persistent::instance(), p);
}

}  // namespace
}  // namespace tiptoe::test
