// Physics speed on a level the size of the game's: 200 scenery boxes, 20
// capsules walking about (guards and the agent), 10 crates and 50 triggers.
//  - Sight: ten guard cones of 256 rays each, cast as ten RaycastFan calls,
//    next to the same rays cast one by one with Bullet's closest-hit ray test
//    (and with our own single Raycast).
//  - One fixed physics step of that level.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsObjectInfo.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {
namespace {

// The floor counts as one of the 200 boxes. With walkers, crates and triggers the level holds 200
// + 20 + 10 + 50 = 280 colliders.
constexpr int kBoxes = 200, kWalkers = 20, kCrates = 10, kTriggers = 50;
// One frame casts 10 * 256 = 2560 rays. The cones belong to walkers 1 to 10, so kCones must stay
// below kWalkers.
constexpr int kCones = 10, kRaysPerCone = 256;
constexpr float kSightRange = 12.f, kHalfAngle = 0.6f;  // radians
constexpr float kStep = 0.02f;
// These numbers are also bit positions in kSightMask, so those used there must stay below 32.
// Ground, props and triggers are not in the mask, so crates never block a ray.
constexpr int kWall = 9, kObstacle = 13, kCharacter = 8, kGuard = 10, kProp = 15, kTrigger = 16, kGround = 11;
// The game's sight mask (walls, obstacles, the agent) plus the guards, so that
// every walking capsule stands in the way of some ray.
constexpr unsigned kSightMask = (1u << kWall) | (1u << kObstacle) | (1u << kCharacter) | (1u << kGuard);

// A 60 x 60 floor scattered with walls and obstacles.
class Level {
 public:
  // Builds the scene, takes the rays from the walkers' starting places, then lets everything
  // settle. Origins and directions are not updated afterwards, so the rays stay fixed while the
  // walkers move through them.
  Level() {
    Log::SetEcho(false);
    Layers::Load();
    physics = world.AddSystem<PhysicsWorld>();
    // The fixed seed repeats the same random sequence on each run. Objects share the one
    // generator, so adding or removing a draw changes the layout of whatever is built after it.
    std::mt19937 rng(2026);
    std::uniform_real_distribution<float> pos(-28, 28), unit(0, 1);

    GameObject* floor = GameObject::Create("Floor");
    floor->SetLayer(kGround);
    // With a height of 1, this centre puts the floor's top at y = 0.
    floor->transform()->SetPosition(Vec3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vec3(60, 1, 60));

    for (int i = 0; i < kBoxes - 1; ++i) {
      GameObject* go = GameObject::Create("Box");
      // Layer and shape are chosen independently: box 12 is a long obstacle, box 3 a small
      // obstacle, box 4 a long wall.
      go->SetLayer(i % 3 == 0 ? kObstacle : kWall);
      bool longWall = i % 4 == 0;
      Vec3 size = longWall ? Vec3(6 + unit(rng) * 6, 2.5f, 0.4f) : Vec3(0.6f + unit(rng) * 2, 1 + unit(rng), 0.6f + unit(rng) * 2);
      go->transform()->SetPosition(Vec3(pos(rng), size.y * 0.5f, pos(rng)));
      // Long walls get no turn or a quarter turn, so they stay in line with the axes; other boxes
      // may face any way.
      go->transform()->SetRotation(glm::angleAxis(longWall ? (rng() % 2) * 1.5708f : unit(rng) * 6.28f, Vectors::kUp));
      go->AddComponent<BoxCollider>()->SetSize(size);
    }
    for (int i = 0; i < kWalkers; ++i) {
      GameObject* go = GameObject::Create(i == 0 ? "Agent" : "Guard");
      go->SetLayer(i == 0 ? kCharacter : kGuard);
      go->transform()->SetPosition(Vec3(pos(rng), 1.01f, pos(rng)));
      auto* capsule = go->AddComponent<CapsuleCollider>();
      capsule->SetRadius(0.35f);
      capsule->SetHeight(2);
      auto* body = go->AddComponent<Rigidbody>();
      // Without this a capsule could tip over when it is driven into a wall.
      body->SetConstraints(RigidbodyConstraints::FreezeRotation);
      // walkers and phase grow together: index i means the same walker in both, which Steer and
      // the cones below rely on.
      walkers.push_back(body);
      phase.push_back(unit(rng) * 6.28f);
    }
    for (int i = 0; i < kCrates; ++i) {
      GameObject* go = GameObject::Create("Crate");
      go->SetLayer(kProp);
      go->transform()->SetPosition(Vec3(pos(rng), 0.5f + unit(rng) * 2, pos(rng)));
      go->AddComponent<BoxCollider>();
      go->AddComponent<Rigidbody>();
    }
    for (int i = 0; i < kTriggers; ++i) {
      GameObject* go = GameObject::Create("Pickup");
      go->SetLayer(kTrigger);
      go->transform()->SetPosition(Vec3(pos(rng), 0.5f, pos(rng)));
      auto* box = go->AddComponent<BoxCollider>();
      box->SetSize(Vec3(1.5f));
      box->SetIsTrigger(true);
    }
    // Guards look from eye height along the floor.
    for (int c = 0; c < kCones; ++c) {
      // The + 1 skips walker 0, the agent, so that each cone starts at a guard.
      Vec3 origin = walkers[c + 1]->transform()->position() + Vec3(0, 0.6f, 0);
      float yaw = phase[c + 1];
      origins.push_back(origin);
      for (int i = 0; i < kRaysPerCone; ++i) {
        // Dividing by 255 rather than 256 puts a ray on both edges: ray 0 lies at yaw - 0.6, ray
        // 255 at yaw + 0.6, with about 0.0047 radians between neighbours.
        float a = yaw - kHalfAngle + 2 * kHalfAngle * i / (kRaysPerCone - 1);
        directions.push_back(Vec3(std::sin(a), 0, std::cos(a)));
      }
    }
    hits.resize(directions.size());
    // Let the crates land.
    for (int i = 0; i < 100; ++i) Frame();
  }

  // What game code does each frame: steer the walkers along slow circles, then one fixed step.
  void Frame() {
    Steer();
    physics->FixedStep(world, kStep);
  }

  void Steer() {
    ++frame;
    for (size_t i = 0; i < walkers.size(); ++i) {
      // Each call turns a walker by 0.02 radians, so a full circle takes about 314 calls. At speed
      // 2 and 0.02 s a step, an unhindered circle has a radius of 2 units.
      float a = phase[i] + frame * 0.02f;
      // The vertical speed is passed through, so that steering does not cancel gravity.
      walkers[i]->SetVelocity(Vec3(std::sin(a) * 2, walkers[i]->velocity().y, std::cos(a) * 2));
    }
  }

  // Directions and hits use the same layout, 256 entries per cone: cone 3 starts at entry 768 in
  // both.
  const Vec3* cone(int c) const { return &directions[static_cast<size_t>(c) * kRaysPerCone]; }
  RaycastHit* coneHits(int c) { return &hits[static_cast<size_t>(c) * kRaysPerCone]; }

  World world;
  PhysicsWorld* physics = nullptr;
  std::vector<Rigidbody*> walkers;
  std::vector<float> phase;
  std::vector<Vec3> origins;
  std::vector<Vec3> directions;
  std::vector<RaycastHit> hits;
  int frame = 0;
};

// Builds the level on first use, before that benchmark's timed loop begins, and keeps it until the
// program ends. The benchmarks share it, so a later one carries on from the state an earlier one
// left.
Level& TheLevel() {
  static auto level = std::make_unique<Level>();
  return *level;
}

// Bullet's closest hit among the non-trigger objects of the sight layers.
struct SightRayCallback : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  // Replaces the base class's group and mask test with the game's own layer bits. Objects without
  // a PhysicsObjectInfo are ignored.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
    auto* info = static_cast<const PhysicsObjectInfo*>(o->getUserPointer());
    return info && (info->layerBits & kSightMask);
  }
};

// Between frames the walkers move; each variant casts at the same world.
void NextFrame(benchmark::State& state, Level& level) {
  state.PauseTiming();
  level.Frame();
  // Done while the timer is paused, so that bringing the transforms up to date is not charged to
  // the rays.
  level.physics->SyncTransforms();
  state.ResumeTiming();
}

void BM_SightFan(benchmark::State& state) {
  Level& level = TheLevel();
  int hitsPerFrame = 0;
  for (auto _ : state) {
    NextFrame(state, level);
    // Restarted each frame, so the counter shows the hits of the last frame and not a sum that
    // grows with the iterations.
    hitsPerFrame = 0;
    for (int c = 0; c < kCones; ++c)
      hitsPerFrame += Physics::RaycastFan(level.origins[c], std::span(level.cone(c), kRaysPerCone),
                                          std::span(level.coneHits(c), kRaysPerCone), kSightRange, kSightMask);
    benchmark::ClobberMemory();
  }
  // The fan must answer exactly what single casts answer.
  for (int c = 0; c < kCones; ++c)
    for (int i = 0; i < kRaysPerCone; ++i) {
      RaycastHit single;
      Physics::Raycast(level.origins[c], level.cone(c)[i], single, kSightRange, kSightMask);
      const RaycastHit& fan = level.coneHits(c)[i];
      // Distances are compared without a tolerance, so even a rounding difference counts as
      // disagreement. The world has not moved since the last fan, so both answers describe the
      // same scene.
      if (fan.collider != single.collider || fan.distance != single.distance) {
        state.SkipWithError("the fan disagrees with single ray casts");
        return;
      }
    }
  state.counters["rays"] = kCones * kRaysPerCone;
  state.counters["hits"] = hitsPerFrame;
  // The rate flag scales the rays by the iterations and divides by the time; the invert flag turns
  // that into time per ray. A frame of 256 microseconds over 2560 rays gives 100 ns.
  state.counters["ns_per_ray"] = benchmark::Counter(kCones * kRaysPerCone, benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_SightFan)->Unit(benchmark::kMicrosecond);

void BM_SightBulletRayTest(benchmark::State& state) {
  Level& level = TheLevel();
  btDiscreteDynamicsWorld* bullet = level.physics->bulletWorld();
  int hitsPerFrame = 0;
  for (auto _ : state) {
    NextFrame(state, level);
    hitsPerFrame = 0;
    for (int c = 0; c < kCones; ++c) {
      btVector3 from(level.origins[c].x, level.origins[c].y, level.origins[c].z);
      const Vec3* dirs = level.cone(c);
      for (int i = 0; i < kRaysPerCone; ++i) {
        // Bullet takes two end points instead of a direction and a length, so the unit direction
        // is stretched to the sight range.
        btVector3 to = from + btVector3(dirs[i].x, dirs[i].y, dirs[i].z) * kSightRange;
        // Each ray needs its own callback, because it remembers the closest hit so far and would
        // cut later rays short.
        SightRayCallback callback(from, to);
        bullet->rayTest(from, to, callback);
        hitsPerFrame += callback.hasHit();
      }
    }
    benchmark::ClobberMemory();
  }
  state.counters["rays"] = kCones * kRaysPerCone;
  state.counters["hits"] = hitsPerFrame;
  state.counters["ns_per_ray"] = benchmark::Counter(kCones * kRaysPerCone, benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_SightBulletRayTest)->Unit(benchmark::kMicrosecond);

void BM_SightSingleRaycasts(benchmark::State& state) {
  Level& level = TheLevel();
  int hitsPerFrame = 0;
  for (auto _ : state) {
    NextFrame(state, level);
    hitsPerFrame = 0;
    for (int c = 0; c < kCones; ++c) {
      const Vec3* dirs = level.cone(c);
      RaycastHit* out = level.coneHits(c);
      for (int i = 0; i < kRaysPerCone; ++i)
        hitsPerFrame += Physics::Raycast(level.origins[c], dirs[i], out[i], kSightRange, kSightMask);
    }
    benchmark::ClobberMemory();
  }
  state.counters["rays"] = kCones * kRaysPerCone;
  state.counters["hits"] = hitsPerFrame;
  state.counters["ns_per_ray"] = benchmark::Counter(kCones * kRaysPerCone, benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_SightSingleRaycasts)->Unit(benchmark::kMicrosecond);

// One fixed step of the whole level, the walkers steered by velocity as agents and guards are.
void BM_PhysicsStep(benchmark::State& state) {
  Level& level = TheLevel();
  for (auto _ : state) {
    state.PauseTiming();
    // Steering is kept out of the timing, so only the fixed step is measured.
    level.Steer();
    state.ResumeTiming();
    level.physics->FixedStep(level.world, kStep);
  }
  // Read after the loop, so these counts describe the level as the last step left it.
  state.counters["bodies"] = level.physics->bodyCount();
  state.counters["colliders"] = level.physics->colliderCount();
  state.counters["pairs"] = static_cast<double>(level.physics->contactPairCount());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tiptoe

BENCHMARK_MAIN();
