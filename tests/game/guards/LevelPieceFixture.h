#pragma once
// A floor for guard and prop tests: physics, the game loop and the catalogue,
// the shipped agent standing on a ground slab, and builders for walls, guards
// and simple bodies. A run is started in Playing, so a catch shows as the
// game going to Revive.
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Template.h"
#include "game/core/ZK_Game.h"
#include "game/guards/MC_OnColl_Guard.h"
#include "game/guards/MC_RoadPointBase.h"
#include "game/guards/ZK_ConeOfSight.h"
#include "game/guards/ZK_GuardManager.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/props/ZK_PropManager.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {

class LevelPieceFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    world->AddSystem<PhysicsWorld>();
    floor = GameObject::Create("Floor")->transform();
    GameObject* ground = GameObject::Create("M_SA_ground_01", floor);
    ground->SetLayer(Layers::NameToLayer("Ground"));
    ground->transform()->SetLocalPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({80, 1, 80});
    props = GameObject::Create("Props", floor)->AddComponent<ZK_PropManager>();
    guards = GameObject::Create("Guards", floor)->AddComponent<ZK_GuardManager>();

    GameObject* go = Templates::Instantiate("Prefab/Character/Agent/Agent");
    ASSERT_NE(go, nullptr);
    agent = go->GetComponent<ZK_Character>();
    agent->Init();
    MoveAgent({0, 1, 0});
  }

  /// The game enters Playing (the agents spawn and play).
  void StartRun() {
    game = ZK_Game::instance();
    game->SetGameState(EGameState::Playing);
    agent->SetCharacterState(ECharacterState::Playing);
  }
  bool Caught() const { return game && game->GameState() == EGameState::Revive; }

  void MoveAgent(const Vec3& p) {
    agent->transform()->SetPosition(p);
    if (auto* body = agent->GetComponent<Rigidbody>()) body->SetVelocity(Vec3{0});
  }

  GameObject* Wall(const Vec3& at, const Vec3& size, const char* layer = "Wall") {
    GameObject* w = GameObject::Create("Wall", floor);
    w->SetLayer(Layers::NameToLayer(layer));
    w->transform()->SetPosition(at);
    w->AddComponent<BoxCollider>()->SetSize(size);
    return w;
  }

  /// A kinematic box body on `layer` (a crate, a guard's foot, a pushed thing).
  GameObject* Body(const char* name, const Vec3& at, const char* layer = "Default") {
    GameObject* b = GameObject::Create(name, floor);
    b->SetLayer(Layers::NameToLayer(layer));
    b->transform()->SetPosition(at);
    b->AddComponent<Rigidbody>()->SetIsKinematic(true);
    b->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    return b;
  }

  /// A guard of kind T under the guard manager: root with "StartPoint" at
  /// `start` facing `facing`, body "Guard" (dynamic, upright, no gravity) with
  /// a collision forwarder, and a cone.
  template <class T>
  T* Guard(const Vec3& start, const Vec3& facing, float sightAngle = 60, float range = 6, bool withBody = true) {
    GameObject* root = GameObject::Create("Guard" + std::to_string(++_guardCount), guards->transform());
    T* guard = root->AddComponent<T>();
    Transform* sp = GameObject::Create("StartPoint", root->transform())->transform();
    sp->SetPosition(start);
    sp->SetForward(facing);
    GameObject* body = GameObject::Create("Guard", root->transform());
    body->SetLayer(Layers::NameToLayer("Guard"));
    body->transform()->SetPosition(start);
    if (withBody) {
      auto* rig = body->AddComponent<Rigidbody>();
      rig->SetUseGravity(false);
      rig->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    }
    auto* capsule = body->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0, 0.9f, 0});
    body->AddComponent<MC_OnColl_Guard>();
    GameObject* cone = GameObject::Create("Cone", body->transform());
    cone->transform()->SetLocalPosition({0, 0.5f, 0});
    cone->transform()->SetLocalEulerAngles({0, -90, 0});  // the sweep's middle runs along the cone's right
    auto* c = cone->AddComponent<ZK_ConeOfSight>();
    c->_sightAngle = sightAngle;
    c->_maxDistance = range;
    GameObject::Create("RoadPoint", root->transform());
    return guard;
  }

  /// Appends a road point of kind P to the guard's route.
  template <class P>
  P* RoadPoint(Component* guard, const Vec3& at) {
    Transform* route = guard->transform()->Find("RoadPoint");
    GameObject* p = GameObject::Create("P", route);
    p->transform()->SetPosition(at);
    return p->AddComponent<P>();
  }

  void InitFloor() {
    props->Init();
    guards->Init();
  }
  /// Frames of the Playing loop for the floor's managers (the game loop's job).
  void Play(int frames, float dt = 0.025f) {
    for (int i = 0; i < frames; ++i) {
      props->DoUpdate(dt);
      guards->DoUpdate(dt);
      Step(1, dt);
    }
  }

  Transform* floor = nullptr;
  ZK_PropManager* props = nullptr;
  ZK_GuardManager* guards = nullptr;
  ZK_Character* agent = nullptr;
  ZK_Game* game = nullptr;

 private:
  int _guardCount = 0;
};

}  // namespace tiptoe::test
