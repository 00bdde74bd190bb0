// Tearing a world down while bodies still touch: the exits the teardown sends
// reach handlers that react as in play (a hit effect spawned, a routine
// started), and whatever they create goes with the world.
#include <memory>

#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

int gSpawned = 0;
int gSpawnedGone = 0;

class SpawnedMark : public Component {
 public:
  ~SpawnedMark() override { ++gSpawnedGone; }
};

// Leaving a contact spawns an effect object and starts a routine, as a
// guard's collision handler does.
class SpawnOnExit : public Component {
 public:
  void OnCollisionExit(const Collision&) override { React(); }
  void OnTriggerExit(Collider*) override { React(); }

 private:
  void React() {
    ++gSpawned;
    GameObject::Create("HitEffect")->AddComponent<SpawnedMark>();
    StartRoutine(Recover());
  }
  Routine Recover() { co_await WaitSeconds{0.5f}; }
};

struct SceneSplit {
  const char* name;
  bool guardPersistent;
  bool floorPersistent;
};
void PrintTo(const SceneSplit& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("guardPersistent", c.guardPersistent)
      .Field("floorPersistent", c.floorPersistent);
}

class TeardownWithContacts : public ::testing::TestWithParam<SceneSplit> {};

TEST_P(TeardownWithContacts, ExitHandlersRunAndTheirObjectsGoWithTheWorld) {
  gSpawned = gSpawnedGone = 0;
  const SceneSplit& split = GetParam();
  auto world = std::make_unique<World>();
  auto* physics = world->AddSystem<PhysicsWorld>();
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition(Vec3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vec3(20, 1, 20));
  floor->AddComponent<SpawnOnExit>();
  GameObject* zone = GameObject::Create("Zone");
  auto* zoneBox = zone->AddComponent<BoxCollider>();
  zoneBox->SetSize(Vec3(4));
  zoneBox->SetIsTrigger(true);
  zone->AddComponent<SpawnOnExit>();
  GameObject* guard = GameObject::Create("Guard");
  guard->transform()->SetPosition(Vec3(0, 0.5f, 0));
  guard->AddComponent<BoxCollider>()->SetSize(Vec3(1));
  guard->AddComponent<Rigidbody>();
  guard->AddComponent<SpawnOnExit>();
  if (split.guardPersistent) world->DontDestroyOnLoad(guard);
  if (split.floorPersistent) {
    world->DontDestroyOnLoad(floor);
    world->DontDestroyOnLoad(zone);
  }
  for (int i = 0; i < 5; ++i) world->Tick(0.02f);
  ASSERT_EQ(physics->contactPairCount(), 2u);

  world.reset();
  // Whichever side goes first, the other hears both of its exits.
  EXPECT_EQ(gSpawned, 2);
  EXPECT_EQ(gSpawnedGone, gSpawned);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TeardownWithContacts,
                         ::testing::Values(SceneSplit{"AllInTheMainScene", false, false},
                                           SceneSplit{"AllPersistent", true, true},
                                           SceneSplit{"GuardPersistent", true, false},
                                           SceneSplit{"FloorPersistent", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tiptoe::test
