// Ray casts: the nearest hit, layer masks, triggers, colliders resized or moved
// at run time, and the batched sight query agreeing with single casts.
#include <cmath>
#include <random>

#include "engine/core/Scene.h"
#include "engine/physics/RaycastHit.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

// Layer numbers are bit positions in a mask: layer 9 is selected by 1u << 9 = 512. Objects carry
// the number, casts take the mask.
constexpr int kWall = 9, kObstacle = 13, kTriggerLayer = 16, kIgnoreRaycast = 2, kGlass = 17;

// Along +z from the origin: a near wall at z = 5 and a far wall at z = 10.
struct RayCase {
  const char* name;
  int nearLayer;
  bool nearIsTrigger;
  unsigned mask;
  float maxDistance;
  Vec3 origin;
  const char* expected;  // object hit, nullptr for a miss
  float distance;
};
// googletest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// RayCase. Without it a failing case would print as raw bytes.
void PrintTo(const RayCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("nearLayer", c.nearLayer)
      .Field("nearIsTrigger", c.nearIsTrigger)
      .Hex("mask", c.mask)
      .Field("maxDistance", c.maxDistance)
      .Field("origin", c.origin)
      .Field("expected", c.expected)
      .Field("distance", c.distance);
}

class RayCases : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

// Both walls are 1 thick, so their faces lie half a unit before their centres: 5 - 0.5 = 4.5 for
// the near one, 10 - 0.5 = 9.5 for the far one.
TEST_P(RayCases, HitTheNearestCollider) {
  const RayCase& c = GetParam();
  Box("Near", Vec3(0, 0, 5), Vec3(4, 4, 1), c.nearLayer, c.nearIsTrigger);
  Box("Far", Vec3(0, 0, 10), Vec3(4, 4, 1), kWall);
  RaycastHit hit;
  // The direction is 2 long while the expected distances are in world units, so the length must
  // not scale the result: the near wall is at 4.5, not 2.25.
  bool any = Physics::Raycast(c.origin, Vec3(0, 0, 2), hit, c.maxDistance, c.mask);
  EXPECT_EQ(any, c.expected != nullptr);
  if (!c.expected) {
    EXPECT_EQ(hit.collider, nullptr);
    return;
  }
  ASSERT_NE(hit.collider, nullptr);
  EXPECT_EQ(hit.gameObject()->name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  EXPECT_NEAR(glm::distance(hit.point, c.origin + Vec3(0, 0, c.distance)), 0.f, 1e-4f);
  EXPECT_NEAR(glm::distance(hit.normal, Vec3(0, 0, -1)), 0.f, 1e-5f);
  // The walls have no Rigidbody, so the hit reports none and transform() is that of the collider's
  // own object. For a collider that belongs to a body it is the body's transform, as
  // BodyOfSeveralChildCollidersActsAsOne checks.
  EXPECT_EQ(hit.rigidbody(), nullptr);
  EXPECT_EQ(hit.transform(), hit.gameObject()->transform());
  EXPECT_EQ(any, Physics::Raycast(c.origin, Vec3(0, 0, 1), c.maxDistance, c.mask));
}

const unsigned kAll = Physics::kAllLayers, kSight = (1u << kWall) | (1u << kObstacle);

// The reach cases sit on either side of the near face at 4.5: 4.4 falls short, 4.6 arrives. A ray
// starting at z = 5 is inside the near box and ignores it, so it meets the far face after 9.5 - 5
// = 4.5. At x = 3 the ray passes the walls, which end at x = 2. Triggers let the ray through even
// when the mask names their layer.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayCases,
    ::testing::Values(RayCase{"NearerOfTwo", kWall, false, kAll, Physics::kInfinity, Vec3(0), "Near", 4.5f},
                      RayCase{"NearMaskedOut", kGlass, false, kSight, Physics::kInfinity, Vec3(0), "Far", 9.5f},
                      RayCase{"BothMaskedOut", kWall, false, 1u << kObstacle, 100.f, Vec3(0), nullptr, 0},
                      RayCase{"ThroughTrigger", kTriggerLayer, true, kAll, Physics::kInfinity, Vec3(0), "Far", 9.5f},
                      RayCase{"ThroughTriggerOnSightLayer", kWall, true, kSight, 20.f, Vec3(0), "Far", 9.5f},
                      RayCase{"IgnoreRaycastByDefault", kIgnoreRaycast, false, Physics::kDefaultRaycastLayers,
                              Physics::kInfinity, Vec3(0), "Far", 9.5f},
                      RayCase{"IgnoreRaycastWhenAsked", kIgnoreRaycast, false, kAll, Physics::kInfinity, Vec3(0),
                              "Near", 4.5f},
                      RayCase{"DefaultLayerByDefault", 0, false, Physics::kDefaultRaycastLayers, Physics::kInfinity,
                              Vec3(0), "Near", 4.5f},
                      RayCase{"ShortOfTheNear", kWall, false, kAll, 4.4f, Vec3(0), nullptr, 0},
                      RayCase{"JustReachesTheNear", kWall, false, kAll, 4.6f, Vec3(0), "Near", 4.5f},
                      RayCase{"StartsInsideTheNear", kWall, false, kAll, Physics::kInfinity, Vec3(0, 0, 5), "Far",
                              4.5f},
                      RayCase{"PassesBeside", kWall, false, kAll, Physics::kInfinity, Vec3(3, 0, 0), nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The wall stands squarely in front of the +z rays, so the last three casts fail because of their
// reach alone. A NaN reach must not pass for an unlimited one.
TEST_F(PhysicsTest, DegenerateRaysHitNothing) {
  Box("Wall", Vec3(0, 0, 5), Vec3(4, 4, 1), kWall);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0), hit));
  EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, NAN), hit));
  EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, 0.f));
  EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, -1.f));
  EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, NAN));
}

TEST_F(PhysicsTest, RayHitsBodiesWhereTheyAreNow) {
  Floor();
  GameObject* ball = Sphere("Ball", Vec3(0, 10, 0), 0.5f);
  Rigidbody* body = AddBody(ball);
  GameObject* pusher = Box("Pusher", Vec3(-20, 1, 5), Vec3(1));
  AddBody(pusher, false, true);
  body->SetVelocity(Vec3(0, 0, 40));  // far past its box of the last step
  Step(5);
  RaycastHit hit;
  Vec3 p = ball->transform()->position();
  ASSERT_TRUE(Physics::Raycast(p + Vec3(-5, 0, 0), Vectors::kRight, hit));
  EXPECT_EQ(hit.gameObject(), ball);
  EXPECT_EQ(hit.rigidbody(), body);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  // A kinematic body moved by code since the step is seen where code put it.
  pusher->transform()->SetPosition(Vec3(0, 1, 5));
  // No step runs between SetPosition and this cast, so the query itself has to pick up the changed
  // transform.
  ASSERT_TRUE(Physics::Raycast(Vec3(-5, 1, 5), Vectors::kRight, hit));
  EXPECT_EQ(hit.gameObject(), pusher);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  // The old place must be empty too: from x = -25 with reach 10 the ray covers x up to -15, right
  // across the former box at -20 but short of the new one.
  EXPECT_FALSE(Physics::Raycast(Vec3(-25, 1, 5), Vectors::kRight, hit, 10.f));
}

// A laser beam's box shrinks and grows; a sight ray across it sees the change at once.
TEST_F(PhysicsTest, ResizedColliderChangesWhatARayMeets) {
  GameObject* door = Box("Door", Vec3(0, 1, 5), Vec3(4, 2, 0.2f), kObstacle);
  Box("Back", Vec3(0, 1, 20), Vec3(40, 2, 1), kWall);
  auto* box = door->GetComponent<BoxCollider>();
  RaycastHit hit;
  struct Step {
    Vec3 size, center;
    Vec3 scale;
    const char* hits;
  } steps[] = {
      {Vec3(4, 2, 0.2f), Vec3(0), Vec3(1), "Door"},
      {Vec3(1, 2, 0.2f), Vec3(0), Vec3(1), "Back"},   // shrunk away from x = 1
      {Vec3(1, 2, 0.2f), Vec3(1, 0, 0), Vec3(1), "Door"},  // moved over it
      {Vec3(1, 2, 0.2f), Vec3(0), Vec3(3, 1, 1), "Door"},  // scaled over it
      {Vec3(1, 0.1f, 0.2f), Vec3(0), Vec3(3, 1, 1), "Back"},  // too thin to reach y = 1.5
  };
  // The ray runs at x = 1, y = 1.5. Width 1 spans -0.5 to 0.5 and misses it; a centre of 1 shifts
  // that to 0.5 to 1.5; a scale of 3 widens it to -1.5 to 1.5. A height of 0.1 leaves y from 0.95
  // to 1.05, below the ray.
  for (const auto& s : steps) {
    box->SetSize(s.size);
    box->SetCenter(s.center);
    door->transform()->SetLocalScale(s.scale);
    ASSERT_TRUE(Physics::Raycast(Vec3(1, 1.5f, 0), Vectors::kForward, hit));
    EXPECT_EQ(hit.gameObject()->name(), s.hits) << s.size.x << " " << s.center.x << " " << s.scale.x;
    Step();
  }
}

TEST_F(PhysicsTest, RayHitsEachShapeOnItsSurface) {
  struct Shape {
    GameObject* go;
    Vec3 from;
    float distance;
    Vec3 normal;
  };
  GameObject* box = Box("Box", Vec3(0, 0, 0), Vec3(2, 2, 2));
  box->transform()->SetRotation(glm::angleAxis(glm::radians(45.f), Vectors::kUp));
  GameObject* ball = Sphere("Ball", Vec3(10, 0, 0), 1.f);
  ball->transform()->SetLocalScale(Vec3(1, 2, 1));  // radius scales by the largest axis
  // Height includes the caps: 4 along x spans 18 to 22, and with radius 0.5 the straight part runs
  // from 18.5 to 21.5. A ray along z meets it at z = -0.5 after 4.5; the one from x = 26 meets the
  // cap at 22 after 4.
  GameObject* pill = Place("Pill", Vec3(20, 0, 0));
  auto* capsule = pill->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(4);
  capsule->SetDirection(0);  // along x
  // The turned box has its corner at z = -sqrt(2) = -1.414. At x = 0.3 the face lies 0.3 further
  // back, at -1.114, so the distance is 5 - 1.114 = 3.886, which is 5.3 - sqrt(2).
  Shape shapes[] = {
      // Turned 45 degrees, the box shows a corner to -z; just right of it is its +x face.
      {box, Vec3(0.3f, 0, -5), 5.3f - std::sqrt(2.f), glm::normalize(Vec3(1, 0, -1))},
      {ball, Vec3(10, 0, -5), 3.f, Vec3(0, 0, -1)},
      {pill, Vec3(21.5f, 0, -5), 4.5f, Vec3(0, 0, -1)},  // the straight part
      {pill, Vec3(26, 0, 0), 4.f, Vec3(1, 0, 0)},        // the end cap, from +x
  };
  for (const Shape& s : shapes) {
    RaycastHit hit;
    Vec3 dir = s.from.z < 0 ? Vectors::kForward : -Vectors::kRight;
    ASSERT_TRUE(Physics::Raycast(s.from, dir, hit)) << s.go->name();
    EXPECT_EQ(hit.gameObject(), s.go);
    EXPECT_NEAR(hit.distance, s.distance, 1e-4f) << s.go->name();
    EXPECT_NEAR(glm::distance(hit.normal, s.normal), 0.f, 1e-4f) << s.go->name();
  }
}

// ---------------------------------------------------------------- the sight fan

// A random level: scenery boxes rotated about y (some tilted), spheres,
// capsules on kinematic and dynamic bodies, triggers, assorted layers.
struct RandomLevel : PhysicsTest {
  static void Build(std::mt19937& rng, int boxes, int movers);
};
// The same seed repeats a level within one build, but C++ leaves open in which order the arguments
// of a call draw from rng, so another compiler may build a different one. Compare casts with casts
// here and expect no fixed objects.
void RandomLevel::Build(std::mt19937& rng, int boxes, int movers) {
  std::uniform_real_distribution<float> pos(-30, 30), size(0.2f, 6), unit(0, 1);
  // Both loops index this with rng() % 7, so the 7 has to follow the number of entries.
  const int layers[] = {0, kWall, kObstacle, kGlass, kIgnoreRaycast, 10, 8};
  for (int i = 0; i < boxes; ++i) {
    GameObject* go = Place("Box", Vec3(pos(rng), unit(rng) * 2, pos(rng)));
    go->SetLayer(layers[rng() % 7]);
    Quat q = glm::angleAxis(unit(rng) * 6.3f, Vectors::kUp);
    // Multiplied on the left, the tilt of up to 1.5 radians acts after the turn about y. The axis
    // has z = 1 before normalising, so it cannot have zero length.
    if (unit(rng) < 0.2f) q = glm::angleAxis(unit(rng) * 1.5f, glm::normalize(Vec3(unit(rng), 0, 1))) * q;
    go->transform()->SetRotation(q);
    if (unit(rng) < 0.2f) go->transform()->SetLocalScale(Vec3(1 + unit(rng), 1, 0.5f + unit(rng)));
    AddBox(go, Vec3(size(rng), size(rng) * 0.5f, size(rng)), unit(rng) < 0.1f);
  }
  for (int i = 0; i < movers; ++i) {
    GameObject* go = Place("Mover", Vec3(pos(rng), 1, pos(rng)));
    go->SetLayer(layers[rng() % 7]);
    // Shape goes by i % 3 and kinematic by i % 2, so both shapes come in both kinds: i = 0 is a
    // kinematic sphere, i = 3 a dynamic one.
    if (i % 3 == 0) {
      go->AddComponent<SphereCollider>()->SetRadius(0.3f + unit(rng));
    } else {
      auto* c = go->AddComponent<CapsuleCollider>();
      c->SetRadius(0.3f + unit(rng) * 0.4f);
      c->SetHeight(1 + unit(rng) * 2);
    }
    AddBody(go, false, i % 2 == 0)->SetVelocity(Vec3(pos(rng), 0, pos(rng)) * 0.1f);
  }
}

struct FanCase {
  const char* name;
  int boxes, movers;
  int rays;
  float halfAngleDegrees;
  float maxDistance;
  float pitchDegrees;  // tilt of the fan's plane
  unsigned mask;
};
void PrintTo(const FanCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("boxes", c.boxes)
      .Field("movers", c.movers)
      .Field("rays", c.rays)
      .Field("halfAngleDegrees", c.halfAngleDegrees)
      .Field("maxDistance", c.maxDistance)
      .Field("pitchDegrees", c.pitchDegrees)
      .Hex("mask", c.mask);
}

class Fan : public PhysicsTest, public ::testing::WithParamInterface<FanCase> {};

// Bit-for-bit the same answers as one Raycast per ray, on levels that change
// between casts.
TEST_P(Fan, EqualsSingleRaycasts) {
  const FanCase& c = GetParam();
  std::mt19937 rng(0x5157 + c.rays);
  std::uniform_real_distribution<float> pos(-25, 25), unit(0, 1);
  for (int level = 0; level < 3; ++level) {
    RandomLevel::Build(rng, c.boxes, c.movers);
    for (int frame = 0; frame < 3; ++frame) {
      Step();
      for (int cone = 0; cone < 5; ++cone) {
        Vec3 origin(pos(rng), 0.2f + unit(rng) * 2, pos(rng));
        float yaw = unit(rng) * 6.2832f;
        std::vector<Vec3> dirs(c.rays);
        for (int i = 0; i < c.rays; ++i) {
          // A single ray gets angle 0, since rays - 1 would divide by zero. With 256 rays and 45
          // degrees, ray 0 is at -45 and ray 255 at +45, about 0.35 degrees apart.
          float a = c.rays > 1 ? glm::radians(-c.halfAngleDegrees + 2 * c.halfAngleDegrees * i / (c.rays - 1)) : 0;
          // Pitch acts first and the turn about y second, so the rays of a fan share one
          // elevation. At a pitch of 25 degrees they point below the horizon and sweep a cone
          // round the vertical axis.
          Quat q = glm::angleAxis(yaw + a, Vectors::kUp) * glm::angleAxis(glm::radians(c.pitchDegrees), Vectors::kRight);
          dirs[i] = q * Vectors::kForward * (0.5f + unit(rng));  // lengths vary
        }
        std::vector<RaycastHit> fan(c.rays);
        int count = Physics::RaycastFan(origin, dirs, fan, c.maxDistance, c.mask);
        int expectedCount = 0;
        for (int i = 0; i < c.rays; ++i) {
          RaycastHit single;
          bool hit = Physics::Raycast(origin, dirs[i], single, c.maxDistance, c.mask);
          expectedCount += hit;
          // Exact comparison, also of distance, point and normal, holds only if both routes arrive
          // at identical floats. Misses are compared as well, so both must leave the same values
          // in an empty result.
          ASSERT_EQ(fan[i].collider, single.collider) << "level " << level << " frame " << frame << " ray " << i;
          ASSERT_EQ(fan[i].distance, single.distance) << "ray " << i;
          ASSERT_EQ(fan[i].point, single.point);
          ASSERT_EQ(fan[i].normal, single.normal);
        }
        EXPECT_EQ(count, expectedCount);
      }
    }
    // Roots are taken from the front until none is left, which ends only because DestroyImmediate
    // removes the object at once. Without this the next level would be built on top of the old
    // one.
    Scene* scene = world.activeScene();
    while (scene->rootCount() > 0) world.DestroyImmediate(scene->GetRoot(0));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Fan,
    ::testing::Values(FanCase{"SightCone", 200, 20, 256, 45, 15, 0, kSight | (1u << 8)},
                      FanCase{"WideLongEverything", 200, 20, 128, 170, 60, 0, Physics::kAllLayers},
                      FanCase{"TiltedPlane", 120, 10, 64, 60, 20, 25, Physics::kDefaultRaycastLayers},
                      FanCase{"FullCircle", 80, 10, 100, 180, Physics::kInfinity, 0, kSight},
                      FanCase{"OneRay", 80, 5, 1, 0, 30, 0, Physics::kAllLayers},
                      FanCase{"NothingInReach", 30, 0, 16, 30, 0.01f, 0, Physics::kAllLayers}),
    [](const auto& info) { return std::string(info.param.name); });

// Directions that do not share a plane at all, zero and broken ones among them.
TEST_F(PhysicsTest, FanOfScatteredDirectionsStillEqualsSingleCasts) {
  std::mt19937 rng(99);
  RandomLevel::Build(rng, 150, 10);
  Step();
  std::normal_distribution<float> n(0, 1);
  std::vector<Vec3> dirs(300);
  for (auto& d : dirs) d = Vec3(n(rng), n(rng), n(rng));
  dirs[7] = Vec3(0);
  // The bad entries sit between good ones, so a batch that shares work between rays must keep them
  // from spoiling the rest.
  dirs[11] = Vec3(NAN, 0, 1);
  dirs[13] = Vec3(0, -1, 0);
  std::vector<RaycastHit> fan(dirs.size());
  Vec3 origin(1, 1, 1);
  Physics::RaycastFan(origin, dirs, fan, 40.f, Physics::kAllLayers);
  for (size_t i = 0; i < dirs.size(); ++i) {
    RaycastHit single;
    Physics::Raycast(origin, dirs[i], single, 40.f, Physics::kAllLayers);
    ASSERT_EQ(fan[i].collider, single.collider) << i;
    ASSERT_EQ(fan[i].distance, single.distance) << i;
  }
  EXPECT_EQ(fan[7].collider, nullptr);
  EXPECT_EQ(fan[11].collider, nullptr);
}

// A fan from inside a box sees past it (as a guard's view is not blocked by
// its own body), and every hit it does not fill is cleared, whatever the
// caller's buffer held before.
TEST_F(PhysicsTest, FanFromInsideABoxSeesPastItAndClearsEveryMiss) {
  Box("Body", Vec3(0, 1, 0), Vec3(1, 2, 1), kWall);
  Box("Wall", Vec3(0, 1, 6), Vec3(4, 2, 1), kWall);
  const Vec3 origin(0, 1, 0);
  std::vector<Vec3> dirs;
  // 64 rays from -60 to 60 degrees. The wall's front face is at z = 5.5 and ends at x = 2, so rays
  // within about 20 degrees hit it and the others pass: both outcomes occur in one fan.
  for (int i = 0; i < 64; ++i) {
    const float a = glm::radians(-60.f + 120.f * i / 63);
    dirs.push_back(Vec3(std::sin(a), 0, std::cos(a)) * 3.f);
  }
  dirs[5] = Vec3(0);
  // Looks like a hit but points at no real Collider, so it may be compared but not dereferenced. A
  // missed slot that the fan leaves untouched then differs from the null collider of the single
  // cast.
  RaycastHit stale;
  stale.collider = reinterpret_cast<Collider*>(&stale);
  stale.distance = 1;
  std::vector<RaycastHit> fan(dirs.size(), stale);
  const int count = Physics::RaycastFan(origin, dirs, fan, 8.f, Physics::kAllLayers);
  int expected = 0, wall = 0;
  for (size_t i = 0; i < dirs.size(); ++i) {
    RaycastHit single;
    expected += Physics::Raycast(origin, dirs[i], single, 8.f, Physics::kAllLayers);
    // This check comes before gameObject() is read below, so a stale pointer stops the test
    // instead of being followed.
    ASSERT_EQ(fan[i].collider, single.collider) << i;
    ASSERT_EQ(fan[i].distance, single.distance) << i;
    ASSERT_EQ(fan[i].point, single.point) << i;
    ASSERT_EQ(fan[i].normal, single.normal) << i;
    wall += fan[i].collider && fan[i].gameObject()->name() == "Wall";
  }
  EXPECT_EQ(count, expected);
  EXPECT_GT(wall, 0);
  EXPECT_LT(count, static_cast<int>(dirs.size()));
  EXPECT_EQ(fan[5].collider, nullptr);
}

// A plain TEST, so nothing that PhysicsTest prepares is there. The wall is straight ahead and
// still must not be found, and the result has to come back with a null collider.
TEST(PhysicsWithoutWorld, QueriesHitNothing) {
  World world;
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition(Vec3(0, 0, 5));
  wall->AddComponent<BoxCollider>();
  RaycastHit hit;
  hit.distance = 3;
  EXPECT_FALSE(Physics::Raycast(Vec3(0), Vectors::kForward, hit));
  EXPECT_EQ(hit.collider, nullptr);
  Vec3 dirs[2] = {Vectors::kForward, Vectors::kRight};
  RaycastHit hits[2];
  EXPECT_EQ(Physics::RaycastFan(Vec3(0), dirs, hits, 10.f), 0);
}

}  // namespace
}  // namespace tiptoe::test
