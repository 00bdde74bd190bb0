#pragma once
// A small level for the agent tests: physics, a ground slab named like the
// shipped floors, a wall, an exit with its three trigger volumes under the
// catalogue's rotation root, both agents from their shipped templates, and
// the real game loop driving them (ZK_Game and ZK_SceneManager, without the
// main scene: the test sets the state and the level it needs).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Template.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/player/ZK_Import.h"
#include "game/player/ZK_LevelTilt.h"
#include "tests/game/services/ScriptedBridge.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {

class AgentFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    world->AddSystem<PhysicsWorld>();
    bridge = InstallScriptedBridge();
    ZK_Game::SetStateListener([this](EGameState state) { states.push_back(state); });
    game = ZK_Game::instance();  // tables and archive; waits in Loading
    scene = ZK_SceneManager::instance();
    scene->_successEffect = PrefabRef("Prefab/Effect/Success");
    scene->_electricShockEffect = PrefabRef("Prefab/Effect/ElectricShock");
    scene->_curChapterInfo = SCurChapterInfo{0, 3, 10};  // a level inside its chapter

    root = GameObject::Create("RotateRoot")->transform();
    scene->_rotateRoot = root;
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
    states.clear();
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
    SetState(EGameState::Playing);
    agent->SetCharacterState(ECharacterState::Spawn);
    agent2->SetCharacterState(ECharacterState::Spawn);
    agent->SetCharacterState(ECharacterState::Playing);
    agent2->SetCharacterState(ECharacterState::Playing);
  }
  void UseMirrorLevel() {
    scene->SelectLevelType(ELevelType::Mirror);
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

  /// Puts the loop into `state` without the state's entry actions (a test's shortcut).
  void SetState(EGameState state) { game->_gameState = state; }
  EGameState State() const { return game->GameState(); }
  /// How often the loop entered `state` since the level was set up.
  int Entered(EGameState state) const { return static_cast<int>(std::count(states.begin(), states.end(), state)); }
  ZK_LevelTilt& tilt() { return scene->_levelTilt; }
  /// The vibration times (ms) the phone's motor was asked for.
  std::vector<int> vibrations() const {
    std::vector<int> times;
    for (const NativeCall& call : bridge->Calls("static runShake")) times.push_back(std::stoi(call.args.at(1).substr(4)));
    return times;
  }

  Vec3 HorizontalVelocity(Component* c) const {
    Vec3 v = c->GetComponent<Rigidbody>()->velocity();
    return {v.x, 0, v.z};
  }

  ZK_Game* game = nullptr;
  ZK_SceneManager* scene = nullptr;
  std::vector<EGameState> states;  // every state the loop entered
  std::shared_ptr<ScriptedBridge> bridge;
  Transform* root = nullptr;
  Transform* floor = nullptr;
  Transform* exit = nullptr;
  GameObject* wall = nullptr;
  ZK_Character* agent = nullptr;
  ZK_Character2* agent2 = nullptr;

};

}  // namespace tiptoe::test
