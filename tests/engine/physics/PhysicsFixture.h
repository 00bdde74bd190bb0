/*
 * Gives each test a fresh world with physics in it, and short helpers to fill that world and watch
 * what happens. A test places objects with colliders, adds bodies and recorders where needed,
 * calls Step to run ticks of 0.02 s, and then compares the recorders' logs with what it expects.
 * The placing helpers are static and are handed no world, so they belong in a test body, where the
 * fixture's world already exists.
 */
#pragma once
// A world with physics, helpers that place colliders and bodies, and a
// component that records the trigger and collision events it receives.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace tiptoe::test {

// Entries are kept in order of arrival. They hold plain pointers to the other side, which may be
// gone by the time a test looks, so the counting compares addresses and does not follow them.
class EventRecorder : public Component {
 public:
  struct Entry {
    std::string kind;
    Collider* other;
    GameObject* otherObject;
    int contacts;
    // Zero for triggers, and for collisions that come without contacts.
    Vec3 firstNormal;
  };
  std::vector<Entry> log;

  int Count(std::string_view kind) const {
    int n = 0;
    for (const auto& e : log) n += e.kind == kind;
    return n;
  }
  int Count(std::string_view kind, const GameObject* other) const {
    int n = 0;
    for (const auto& e : log) n += e.kind == kind && e.otherObject == other;
    return n;
  }
  // Searches from the newest entry back and returns null if there is none of that kind. The
  // pointer leads into the log, so the next recorded event can invalidate it.
  const Entry* Last(std::string_view kind) const {
    for (auto it = log.rbegin(); it != log.rend(); ++it)
      if (it->kind == kind) return &*it;
    return nullptr;
  }

  void OnTriggerEnter(Collider* c) override { log.push_back({"TriggerEnter", c, c->gameObject(), 0, Vec3(0)}); }
  void OnTriggerStay(Collider* c) override { log.push_back({"TriggerStay", c, c->gameObject(), 0, Vec3(0)}); }
  void OnTriggerExit(Collider* c) override { log.push_back({"TriggerExit", c, c->gameObject(), 0, Vec3(0)}); }
  void OnCollisionEnter(const Collision& c) override { Record("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Record("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Record("CollisionExit", c); }

 private:
  void Record(const char* kind, const Collision& c) {
    // The first contact is read only when there is one, since a collision may carry none.
    log.push_back({kind, c.collider, c.gameObject, c.contactCount(), c.contactCount() ? c.GetContact(0).normal : Vec3(0)});
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  World world;
  // Declared after the world because its initialiser needs it; members are built in the order they
  // are declared.
  PhysicsWorld* physics = world.AddSystem<PhysicsWorld>();

  /// Runs `steps` frames of exactly one fixed step each.
  void Step(int steps = 1) {
    // Tests work out distances from this 0.02 s, for example 50 steps at 4 units/s for 4 units, so
    // changing it shifts their expected positions.
    for (int i = 0; i < steps; ++i) world.Tick(0.02f);
  }

  static GameObject* Place(const char* name, const Vec3& position, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    // The position is set after parenting and is meant in world space, so a child placed at its
    // parent's coordinates sits exactly on it.
    go->transform()->SetPosition(position);
    return go;
  }
  static BoxCollider* AddBox(GameObject* go, const Vec3& size, bool trigger = false) {
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }
  static GameObject* Box(const char* name, const Vec3& position, const Vec3& size, int layer = 0,
                         bool trigger = false) {
    GameObject* go = Place(name, position);
    go->SetLayer(layer);
    AddBox(go, size, trigger);
    return go;
  }
  static GameObject* Sphere(const char* name, const Vec3& position, float radius, int layer = 0) {
    GameObject* go = Place(name, position);
    go->SetLayer(layer);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    return go;
  }
  static Rigidbody* AddBody(GameObject* go, bool gravity = true, bool kinematic = false) {
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(gravity);
    body->SetIsKinematic(kinematic);
    return body;
  }
  /// A 40 x 1 x 40 static floor whose top is at y = 0.
  static GameObject* Floor(int layer = 0) { return Box("Floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40), layer); }
  static EventRecorder* Record(GameObject* go) { return go->AddComponent<EventRecorder>(); }
};

}  // namespace tiptoe::test
