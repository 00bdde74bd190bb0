#pragma once
// A small level for the agent tests: physics, a ground slab named like the
// shipped floors, a wall, an exit with its three trigger volumes, the level's
// rotation root, both agents from their shipped templates, and a stand-in for
// the game loop that drives them the way ZK_Game does (input, agents'
// per-frame and late updates, the tilt on physics steps) and records what
// they ask of it.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Template.h"
#include "game/core/GameHooks.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/player/ZK_Import.h"
#include "game/player/ZK_LevelTilt.h"
#include "support/GameFixture.h"

namespace tiptoe::test {

/// What the game loop would hold, and what the agents asked of it.
struct FakeLoop {
  EGameState state = EGameState::Playing;
  ELevelType levelType = ELevelType::Normal;
  bool chapterLastLevel = false;
  int deadCalls = 0;
  int passCalls = 0;
  int hitBossCalls = 0;
  std::vector<int> vibrations;  // vibration times asked for
  Transform* rotateRoot = nullptr;
  ZK_LevelTilt tilt;
};

/// Drives the agents once per frame like the game loop.
class FakeLoopDriver : public Component {
 public:
  FakeLoop* loop = nullptr;
  int ExecutionOrder() const override { return -1000; }
  void Update() override {
    ZK_Import::instance()->DoUpdate();
    if (loop->state == EGameState::Playing || loop->state == EGameState::GamePassing) {
      if (auto* a = ZK_Character::existing()) a->DoUpdate(Time::deltaTime());
      if (auto* b = ZK_Character2::existing()) b->DoUpdate(Time::deltaTime());
    }
  }
  void FixedUpdate() override {
    if (loop->state == EGameState::GameMain || loop->state == EGameState::Playing)
      loop->tilt.DoFixedUpdate(Time::fixedDeltaTime(), loop->levelType, loop->state, loop->rotateRoot);
  }
  void LateUpdate() override {
    if (loop->state != EGameState::Playing) return;
    if (auto* a = ZK_Character::existing()) a->DoLateUpdate(Time::deltaTime());
    if (auto* b = ZK_Character2::existing()) b->DoLateUpdate(Time::deltaTime());
  }
};

class AgentFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    world->AddSystem<PhysicsWorld>();
    InstallHooks();

    root = GameObject::Create("RotateRoot")->transform();
    loop.rotateRoot = root;
    floor = GameObject::Create("Floor", root)->transform();
    GameObject* ground = GameObject::Create("M_SA_ground_01", floor);
    ground->SetLayer(Layers::NameToLayer("Ground"));
    ground->transform()->SetLocalPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
    wall = GameObject::Create("Wall", floor);
    wall->SetLayer(Layers::NameToLayer("Wall"));
    wall->transform()->SetLocalPosition({-8, 1, 0});
    wall->AddComponent<BoxCollider>()->SetSize({1, 2, 20});

    exit = GameObject::Create("Exit", floor)->transform();
    exit->SetLocalPosition({0, 0, 12});
    for (const char* name : {"Forward", "Right", "Left"}) {
      GameObject* v = GameObject::Create(name, exit);
      v->SetLayer(Layers::NameToLayer("EndGame"));
      auto* box = v->AddComponent<BoxCollider>();
      box->SetIsTrigger(true);
      box->SetSize({1.5f, 2, 1.5f});
    }
    exit->Find("Forward")->SetLocalPosition({0, 1, -2});
    exit->Find("Right")->SetLocalPosition({-4, 1, 0});  // entered from the left, turns right into the exit
    exit->Find("Left")->SetLocalPosition({4, 1, 0});

    agent = Spawn<ZK_Character>("Prefab/Character/Agent/Agent", {0, 1, 0});
    agent->transform()->SetParent(floor, true);
    agent2 = Spawn<ZK_Character2>("Prefab/Character/Agent2/Agent2", {4, 1, 0});
    agent2->gameObject()->SetActive(false);

    driver = GameObject::Create("Loop")->AddComponent<FakeLoopDriver>();
    driver->loop = &loop;
  }

  template <class T>
  T* Spawn(const char* path, Vec3 position) {
    GameObject* go = Templates::Instantiate(path);
    EXPECT_NE(go, nullptr) << path;
    go->transform()->SetPosition(position);
    T* t = go->GetComponent<T>();
    t->Init();
    return t;
  }

  /// Both agents spawn and start playing, as a run begins.
  void StartRun() {
    loop.state = EGameState::Playing;
    agent->SetCharacterState(ECharacterState::Spawn);
    agent2->SetCharacterState(ECharacterState::Spawn);
    agent->SetCharacterState(ECharacterState::Playing);
    agent2->SetCharacterState(ECharacterState::Playing);
  }
  void UseMirrorLevel() {
    loop.levelType = ELevelType::Mirror;
    agent2->gameObject()->SetActive(true);
  }
  /// Puts an agent into one of the exit's volumes.
  void WalkInto(Component* a, const char* volume) {
    a->transform()->SetPosition(exit->Find(volume)->position());
    Step(2, 0.025f);
  }
  /// Frames of 0.025 s until `done` or `maxSeconds`; the seconds it took.
  template <class F>
  float StepUntil(F done, float maxSeconds) {
    float t = 0;
    while (!done() && t < maxSeconds) {
      Step(1, 0.025f);
      t += 0.025f;
    }
    return t;
  }

  Vec3 HorizontalVelocity(Component* c) const {
    Vec3 v = c->GetComponent<Rigidbody>()->velocity();
    return {v.x, 0, v.z};
  }

  FakeLoop loop;
  Transform* root = nullptr;
  Transform* floor = nullptr;
  Transform* exit = nullptr;
  GameObject* wall = nullptr;
  ZK_Character* agent = nullptr;
  ZK_Character2* agent2 = nullptr;
  FakeLoopDriver* driver = nullptr;

 private:
  void InstallHooks() {
    GameHooks& h = GameHooks::Get();
    h.gameState = [this] { return loop.state; };
    h.setGameState = [this](EGameState s) { loop.state = s; };
    h.characterDead = [this] {
      if (loop.state != EGameState::Playing) return;
      ++loop.deadCalls;
      agent->SetCharacterState(ECharacterState::Dead);
      agent2->SetCharacterState(ECharacterState::Dead);
      loop.state = EGameState::Revive;
    };
    h.gamePass = [this] {
      ++loop.passCalls;
      loop.state = EGameState::SettlementSucceed;
    };
    h.curLevelType = [this] { return static_cast<int>(loop.levelType); };
    h.rotateRoot = [this] { return loop.rotateRoot; };
    h.isCurChapLastestLevel = [this] { return loop.chapterLastLevel; };
    h.hitBoss = [this] { ++loop.hitBossCalls; };
    h.sceneEffect = [](const char* field) {
      return std::string(field) == "_successEffect" ? "Prefab/Effect/Success" : "Prefab/Effect/ElectricShock";
    };
    h.vibrate = [this](int time, int) { loop.vibrations.push_back(time); };
  }
};

}  // namespace tiptoe::test
