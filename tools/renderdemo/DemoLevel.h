#pragma once
// A small level built in code to look at the renderer with: floor, walls, an
// agent capsule with its trail, guards whose cones are cut by walls, a laser,
// coins, an exit pad and a spark effect, under the fixed game camera and the
// day (or night) lighting. The render demo screenshots it; the render
// benchmark draws the heavy variant. Cones are cut by a real sight sweep
// against the walls' colliders, as a guard's cone is.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SightConeRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace tiptoe::demo {

/// Fills its cone's depths from 256 rays against walls and obstacles, each frame.
class DemoSightSweep : public Component {
 public:
  SightConeRenderer* cone = nullptr;
  float range = 7;
  float angle = 70;

  void LateUpdate() override {
    const Transform* t = cone->transform();
    for (int i = 0; i < SightConeRenderer::kDirections; ++i)
      _dirs[i] = t->TransformDirection(SightConeRenderer::LocalDirection(angle, i));
    static const unsigned mask = Layers::GetMask({"Wall", "Obstacle", "Character"});
    Physics::RaycastFan(t->position(), _dirs, _hits, range, mask);
    for (int i = 0; i < SightConeRenderer::kDirections; ++i)
      _depths[i] = _hits[i].collider ? _hits[i].distance / range : -1.f;
    cone->SetDepths(_depths);
  }
  int ExecutionOrder() const override { return 500; }

 private:
  std::array<Vec3, SightConeRenderer::kDirections> _dirs{};
  std::array<RaycastHit, SightConeRenderer::kDirections> _hits{};
  std::array<float, SightConeRenderer::kDirections> _depths{};
};

/// Walks its object back and forth between two points (guards on patrol, the agent).
class DemoPatrol : public Component {
 public:
  Vec3 a{0}, b{0};
  float speed = 2;
  void Update() override;
  int ExecutionOrder() const override { return -100; }

 private:
  float _t = 0;
  int _dir = 1;
};

inline void DemoPatrol::Update() {
  const float length = glm::length(b - a);
  if (length <= 0) return;
  _t += _dir * speed * 0.025f / length;
  if (_t > 1) _t = 1, _dir = -1;
  if (_t < 0) _t = 0, _dir = 1;
  Vec3 p = a + (b - a) * _t;
  Vec3 forward = (b - a) * static_cast<float>(_dir);
  transform()->SetPositionAndRotation(p, LookRotation(glm::normalize(forward)));
}

inline GameObject* Solid(const std::string& name, const char* mesh, const char* material, const Vec3& pos,
                         const Vec3& scale, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetMesh(mesh);
  r->SetSharedMaterial(Material::Load(material));
  return go;
}

inline GameObject* Wall(const Vec3& centre, const Vec3& size) {
  GameObject* go = Solid("Wall", "Box", "Materials/Wall", centre, size);
  go->SetLayer(Layers::NameToLayer("Wall"));
  go->AddComponent<BoxCollider>();
  // A lighter cap reads as the top edge from the steep camera.
  Solid("Top", "Box", "Materials/WallTop", Vec3(0, 0.5f, 0), Vec3(1.02f, 0.04f / size.y, 1.02f), go->transform());
  return go;
}

inline GameObject* Guard(const Vec3& from, const Vec3& to, float speed, float angle, float range) {
  GameObject* guard = GameObject::Create("Guard");
  guard->SetLayer(Layers::NameToLayer("Guard"));
  guard->transform()->SetPosition(from);
  auto* patrol = guard->AddComponent<DemoPatrol>();
  patrol->a = from, patrol->b = to, patrol->speed = speed;
  Transform* t = guard->transform();
  Solid("Body", "Capsule", "Materials/Guard", Vec3(0, 1, 0), Vec3(0.9f, 0.5f, 0.9f), t);
  Solid("Head", "Sphere", "Materials/GuardSkin", Vec3(0, 2.05f, 0), Vec3(0.62f), t);
  Solid("Cap", "Cylinder", "Materials/Guard", Vec3(0, 2.3f, 0.05f), Vec3(0.66f, 0.07f, 0.66f), t);
  Solid("Visor", "Box", "Materials/Guard", Vec3(0, 2.22f, 0.34f), Vec3(0.5f, 0.05f, 0.3f), t);
  GameObject* coneObject = GameObject::Create("ConeOfSight", t);
  coneObject->transform()->SetLocalPosition(Vec3(0, 0.06f, 0));
  coneObject->transform()->SetLocalEulerAngles(Vec3(0, -90, 0));
  auto* cone = coneObject->AddComponent<SightConeRenderer>();
  cone->SetAngle(angle);
  cone->SetRange(range);
  auto* sweep = guard->AddComponent<DemoSightSweep>();
  sweep->cone = cone, sweep->range = range, sweep->angle = angle;
  return guard;
}

/// Steers its object like the game's floating joystick: hold the mouse (or a
/// finger) down and drag; the object runs towards the drag.
class DemoMouseSteer : public Component {
 public:
  float speed = 8;
  void Update() override {
    if (Input::GetMouseButtonDown(0)) _anchor = Input::mousePosition();
    if (!Input::GetMouseButton(0)) return;
    Vec2 d = Input::mousePosition() - _anchor;
    if (glm::length(d) < 8) return;
    d = glm::normalize(d);
    const Vec3 dir(d.x, 0, d.y);  // screen up is away from the camera
    transform()->SetPositionAndRotation(transform()->position() + dir * speed * Time::deltaTime(), LookRotation(dir));
  }

 private:
  Vec2 _anchor{0};
};

struct DemoOptions {
  bool night = false;
  bool heavy = false;  ///< a dense level: many walls, guards, coins and effects
  bool steer = false;  ///< the agent follows mouse drags instead of walking by itself
};

/// Builds the level into the world's active scene; returns the agent.
inline GameObject* BuildDemoLevel(const DemoOptions& options = {}) {
  // Camera: behind and above the floor, looking down ~60 degrees.
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  auto* camera = camObject->AddComponent<Camera>();
  camera->SetFieldOfView(60);
  camObject->transform()->SetPosition(Vec3(0, 31, -21));
  camObject->transform()->SetEulerAngles(Vec3(60, 0, 0));

  GameObject* sun = GameObject::Create(options.night ? "Night Light" : "Day Light");
  auto* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  if (options.night) {
    camera->SetBackgroundColor(Color(0.06f, 0.08f, 0.16f));
    light->SetColor(Color(0.45f, 0.55f, 0.85f));
    light->SetIntensity(0.35f);
    RenderSettings::SetAmbientSkyColor(Color(0.16f, 0.19f, 0.32f));
    RenderSettings::SetAmbientEquatorColor(Color(0.10f, 0.12f, 0.2f));
    RenderSettings::SetAmbientGroundColor(Color(0.05f, 0.05f, 0.08f));
  } else {
    camera->SetBackgroundColor(Color(0.55f, 0.78f, 0.92f));
    light->SetColor(Color(1, 0.97f, 0.9f));
    light->SetIntensity(0.45f);
    RenderSettings::Reset();
  }
  sun->transform()->SetEulerAngles(Vec3(55, -35, 0));

  const float halfW = options.heavy ? 14 : 11, halfD = options.heavy ? 22 : 18;
  Solid("Floor", "Box", "Materials/Floor", Vec3(0, -0.5f, 0), Vec3(2 * halfW, 1, 2 * halfD))->SetLayer(Layers::NameToLayer("Ground"));
  // Border walls.
  Wall(Vec3(0, 1, halfD + 0.5f), Vec3(2 * halfW + 2, 2, 1));
  Wall(Vec3(0, 1, -halfD - 0.5f), Vec3(2 * halfW + 2, 2, 1));
  Wall(Vec3(halfW + 0.5f, 1, 0), Vec3(1, 2, 2 * halfD));
  Wall(Vec3(-halfW - 0.5f, 1, 0), Vec3(1, 2, 2 * halfD));
  // Inner walls: one that cuts the middle guard's cone.
  Wall(Vec3(-4, 1, 3), Vec3(8, 2, 1));
  Wall(Vec3(6, 1, -6), Vec3(1, 2, 7));
  Wall(Vec3(0, 1, 7.5f), Vec3(1.5f, 2, 1.5f));  // a pillar the first guard's cone runs into

  // Exit: a green pad with an arch, at the far end.
  Solid("Exit", "Box", "Materials/Exit", Vec3(0, 0.03f, halfD - 3), Vec3(4, 0.06f, 3));
  Solid("ArchL", "Box", "Materials/Exit", Vec3(-2, 1.25f, halfD - 3), Vec3(0.35f, 2.5f, 0.35f));
  Solid("ArchR", "Box", "Materials/Exit", Vec3(2, 1.25f, halfD - 3), Vec3(0.35f, 2.5f, 0.35f));
  Solid("ArchTop", "Box", "Materials/Exit", Vec3(0, 2.5f, halfD - 3), Vec3(4.35f, 0.35f, 0.35f));

  // Agent with its streak.
  GameObject* agent = GameObject::Create("Agent");
  agent->SetLayer(Layers::NameToLayer("Character"));
  agent->transform()->SetPosition(Vec3(-6, 0, -12));
  if (options.steer) {
    agent->AddComponent<DemoMouseSteer>();
  } else {
    auto* walk = agent->AddComponent<DemoPatrol>();
    walk->a = Vec3(-7, 0, -14), walk->b = Vec3(-1, 0, -4), walk->speed = 5;
  }
  Solid("Body", "Capsule", "Materials/Agent", Vec3(0, 1, 0), Vec3(1, 0.5f, 1), agent->transform());
  Solid("Eyes", "Box", "Materials/Eyes", Vec3(0, 1.55f, 0.42f), Vec3(0.55f, 0.16f, 0.12f), agent->transform());
  GameObject* streak = GameObject::Create("Trail", agent->transform());
  streak->transform()->SetLocalPosition(Vec3(0, 0.2f, 0));
  auto* trail = streak->AddComponent<TrailRenderer>();
  trail->SetTime(0.6f);
  trail->SetWidth(0.9f, 0);
  trail->SetColorGradient(Gradient(Color(1, 0.55f, 0.2f, 0.9f), Color(1, 0.85f, 0.3f, 0)));

  // Guards: one walks past the wall that cuts its cone, one watches the exit route.
  Guard(Vec3(-8, 0, 7), Vec3(2, 0, 7), 1.5f, 70, 8);
  Guard(Vec3(7, 0, 6), Vec3(7, 0, 12), 1.2f, 60, 7);

  // Laser between two posts.
  Solid("PostA", "Cylinder", "Materials/LaserPost", Vec3(-10, 0.6f, -2), Vec3(0.4f, 0.6f, 0.4f));
  Solid("PostB", "Cylinder", "Materials/LaserPost", Vec3(4, 0.6f, -2), Vec3(0.4f, 0.6f, 0.4f));
  auto* laser = GameObject::Create("Laser")->AddComponent<LineRenderer>();
  laser->SetPositions({Vec3(-10, 0.9f, -2), Vec3(4, 0.9f, -2)});
  laser->SetWidth(0.18f, 0.18f);
  laser->SetSharedMaterial(Material::Load("Materials/Laser"));

  // Coins and a key card off the route.
  for (int i = 0; i < 5; ++i) {
    Solid("Coin", "Cylinder", "Materials/Coin", Vec3(-8 + 2.0f * i, 0.5f, -8), Vec3(0.9f, 0.08f, 0.9f));
  }
  GameObject* key = Solid("Key", "Box", "Materials/Coin", Vec3(8, 0.6f, -12), Vec3(0.9f, 0.08f, 0.6f));
  Solid("Stripe", "Box", "Materials/KeyStripe", Vec3(0, 0.6f, 0), Vec3(1.01f, 0.5f, 0.3f), key->transform());

  // A spark effect over the laser post.
  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition(Vec3(4, 1.2f, -2));
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->SetStartColor(Color(1, 0.35f, 0.2f, 1));
  ps->SetColorOverLifetime(Gradient(Color::White(), Color(1, 1, 1, 0)));
  ps->SetStartLifetime(FloatRange(0.3f, 0.6f));
  ps->SetStartSpeed(FloatRange(2, 4));
  ps->SetStartSize(FloatRange(0.15f, 0.3f));
  ps->SetRateOverTime(40);
  ps->SetGravityModifier(0.6f);
  ps->SetShape(ParticleShape::Cone, 0.1f, 35);

  if (options.night) {
    // The spot light that hangs over the agent.
    GameObject* spot = GameObject::Create("Spot", agent->transform());
    spot->transform()->SetLocalPosition(Vec3(0, 13, 0));
    spot->transform()->SetLocalEulerAngles(Vec3(90, 0, 0));
    auto* s = spot->AddComponent<Light>();
    s->SetType(LightType::Spot);
    s->SetColor(Color(1, 0.95f, 0.8f));
    s->SetIntensity(2.2f);
    s->SetRange(20);
    s->SetSpotAngle(45);
  }

  if (options.heavy) {
    for (int i = 0; i < 6; ++i) {
      Wall(Vec3(-10 + 4.0f * i, 1, -17 + (i % 2) * 2), Vec3(1.5f, 2, 1.5f));
      Guard(Vec3(-12 + 4.0f * i, 0, 15 - (i % 3)), Vec3(-10 + 4.0f * i, 0, 10), 1 + 0.2f * i, 60 + 5 * i, 6 + i % 3);
    }
    for (int i = 0; i < 40; ++i) {
      Solid("Coin", "Cylinder", "Materials/Coin", Vec3(-12 + 0.6f * i, 0.5f, -18 + (i % 5)), Vec3(0.5f, 0.08f, 0.5f));
    }
  }
  return agent;
}

}  // namespace tiptoe::demo
