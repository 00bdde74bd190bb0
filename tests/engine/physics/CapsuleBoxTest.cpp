// The capsule-against-box contact: the segment-box closest points it rests
// on, and capsules resting on and leaning against boxes in every attitude.
#include <cmath>
#include <random>

#include "engine/physics/CapsuleBoxAlgorithm.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

TEST(SegmentBoxClosest, MatchesADenseSearch) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-4, 4), ext(0.05f, 2);
  int touching = 0;
  for (int trial = 0; trial < 600; ++trial) {
    btVector3 e(ext(rng), ext(rng), ext(rng));
    btVector3 a(pos(rng), pos(rng), pos(rng)), b(pos(rng), pos(rng), pos(rng));
    if (trial % 5 == 0) b = a + btVector3(0, 0, pos(rng) * 0.01f);  // nearly a point
    if (trial % 7 == 0) b = btVector3(a.x(), a.y(), -a.z());          // parallel to a face
    float t;
    btVector3 q;
    float d2 = SegmentBoxClosest(a, b, e, t, q);
    float sampled = INFINITY;
    for (int i = 0; i <= 2000; ++i) {
      btVector3 p = a + (b - a) * (i / 2000.f);
      btVector3 c(std::clamp(p.x(), -e.x(), e.x()), std::clamp(p.y(), -e.y(), e.y()), std::clamp(p.z(), -e.z(), e.z()));
      sampled = std::min(sampled, (p - c).length());
    }
    float d = std::sqrt(d2);
    ASSERT_LE(d, sampled + 1e-4f) << "trial " << trial;
    ASSERT_GE(d, sampled - 2e-3f) << "trial " << trial;
    // The reported points are where that distance is.
    ASSERT_GE(t, 0.f);
    ASSERT_LE(t, 1.f);
    ASSERT_NEAR((a + (b - a) * t - q).length(), d, 1e-4f);
    for (int k = 0; k < 3; ++k) ASSERT_LE(std::fabs(q[k]), e[k] + 1e-6f);
    touching += d2 == 0;
  }
  EXPECT_GT(touching, 15);  // the search also met segments through the box
}

struct LeanCase {
  const char* name;
  Quat capsuleTurn;    // attitude of the capsule (rotation frozen)
  Quat floorTurn;      // the floor box, turned about y (and upside down)
  float restHeight;    // centre height above the floor top
};
void PrintTo(const LeanCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("capsuleTurn", c.capsuleTurn)
      .Field("floorTurn", c.floorTurn)
      .Field("restHeight", c.restHeight);
}

class CapsuleOnBox : public PhysicsTest, public ::testing::WithParamInterface<LeanCase> {};

TEST_P(CapsuleOnBox, RestsAtItsRadiusAndSlidesAlongWalls) {
  const LeanCase& c = GetParam();
  GameObject* floor = Box("Floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
  floor->transform()->SetRotation(c.floorTurn);
  GameObject* go = Place("Capsule", Vec3(0, 3, 0));
  go->transform()->SetRotation(c.capsuleTurn);
  auto* capsule = go->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(2);
  Rigidbody* body = AddBody(go);
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  EventRecorder* events = Record(go);
  Step(80);
  EXPECT_NEAR(go->transform()->position().y, c.restHeight, 0.02f);
  EXPECT_EQ(events->Count("CollisionEnter", floor), 1);
  EXPECT_EQ(events->Count("CollisionExit", floor), 0);
  // Walk into a wall turned 30 degrees: it stops at its radius and slides along.
  GameObject* wall = Box("Wall", Vec3(0, 1, 4), Vec3(20, 2, 1), 9);
  wall->transform()->SetRotation(glm::angleAxis(glm::radians(30.f), Vectors::kUp));
  for (int i = 0; i < 100; ++i) {
    body->SetVelocity(Vec3(0, body->velocity().y, 3));
    Step();
  }
  Vec3 wallNormal = -(wall->transform()->rotation() * Vectors::kForward);
  Vec3 towardsWall = go->transform()->position() - wall->transform()->position();
  float gap = glm::dot(towardsWall, wallNormal) - 0.5f;
  // The capsule's extent towards the wall: its radius plus its segment's reach along the normal.
  Vec3 segment = c.capsuleTurn * Vec3(0, 0.6f, 0);
  EXPECT_NEAR(gap, 0.4f + std::fabs(glm::dot(segment, wallNormal)), 0.03f);
  EXPECT_EQ(events->Count("CollisionEnter", wall), 1);
  EXPECT_NEAR(go->transform()->position().y, c.restHeight, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(
    Attitudes, CapsuleOnBox,
    ::testing::Values(LeanCase{"Upright", Quat(1, 0, 0, 0), Quat(1, 0, 0, 0), 1.f},
                      LeanCase{"Lying", glm::angleAxis(glm::radians(90.f), Vectors::kRight), Quat(1, 0, 0, 0), 0.4f},
                      LeanCase{"LyingAcross", glm::angleAxis(glm::radians(90.f), Vectors::kForward),
                               glm::angleAxis(glm::radians(37.f), Vectors::kUp), 0.4f},
                      LeanCase{"Leaning", glm::angleAxis(glm::radians(45.f), Vectors::kForward),
                               glm::angleAxis(glm::radians(180.f), Vectors::kRight), 0.4f + 0.6f * std::sqrt(0.5f)}),
    [](const auto& info) { return std::string(info.param.name); });

// A capsule rolling on its side only slows down: the floor gives it no spin of
// its own (it used to roll faster and faster from a barely moving start).
struct RollCase {
  const char* name;
  float spin;       // rad/s about its long axis
  float floorTurn;  // the floor box, turned about y (degrees)
  float floorEnd;   // the floor's far edge along the capsule (z); the capsule's segment ends at 0.55
};

void PrintTo(const RollCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("spin", c.spin)
      .Field("floorTurn", c.floorTurn)
      .Field("floorEnd", c.floorEnd);
}

class CapsuleRollingOnBox : public PhysicsTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(CapsuleRollingOnBox, LosesSpeedAndDoesNotGainIt) {
  const RollCase& c = GetParam();
  GameObject* floor = Box("Floor", Vec3(0, -0.5f, c.floorEnd - 40), Vec3(80, 1, 80));
  floor->transform()->SetRotation(glm::angleAxis(glm::radians(c.floorTurn), Vectors::kUp));
  GameObject* go = Place("Capsule", Vec3(0, 0.45f, 0));
  go->transform()->SetRotation(glm::angleAxis(glm::radians(90.f), Vectors::kRight));  // lying along z
  auto* capsule = go->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.45f);
  capsule->SetHeight(2);
  Rigidbody* body = AddBody(go);
  Step(20);
  body->SetAngularVelocity(Vec3(0, 0, c.spin));
  float peak = 0, now = 0;
  for (int sample = 0; sample < 16; ++sample) {
    Step(50);
    now = glm::length(body->angularVelocity());
    peak = std::max(peak, now);
  }
  EXPECT_LE(peak, c.spin) << "it rolled faster than it was started";
  EXPECT_LT(now, c.spin * 0.5f);
  EXPECT_NEAR(go->transform()->position().y, 0.45f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Rolls, CapsuleRollingOnBox,
                         ::testing::Values(RollCase{"Slow", 0.3f, 0, 40}, RollCase{"SlowOnATurnedFloor", 0.3f, 37, 40},
                                           RollCase{"Fast", 3, 0, 40}, RollCase{"SlowOverAnEdge", 0.3f, 0, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Deep in a box (dropped through a thin floor by a teleport) the generic test takes over.
TEST_F(PhysicsTest, CapsuleStartingInsideABoxIsPushedOut) {
  Box("Block", Vec3(0, 0, 0), Vec3(4, 1, 4));
  GameObject* go = Place("Capsule", Vec3(0, 0.2f, 0));
  go->AddComponent<CapsuleCollider>()->SetRadius(0.3f);
  AddBody(go)->SetConstraints(RigidbodyConstraints::FreezeRotation);
  Step(100);
  float y = go->transform()->position().y;
  EXPECT_TRUE(y > 1.45f || y < -1.45f) << y;
}

}  // namespace
}  // namespace tiptoe::test
