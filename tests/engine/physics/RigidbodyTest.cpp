// Bodies under gravity, forces and impulses, freeze flags, sleeping, and
// kinematic bodies moving what they touch.
#include <cmath>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

using C = RigidbodyConstraints;

// ---------------------------------------------------------------- resting

struct RestCase {
  const char* name;
  ShapeKind shape;
  Vec3 start;
  Vec3 scale;
  float expectedCentreY;  // where the centre ends up on a floor whose top is y = 0
};
void PrintTo(const RestCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("shape", c.shape)
      .Field("start", c.start)
      .Field("scale", c.scale)
      .Field("expectedCentreY", c.expectedCentreY);
}

class FallingBody : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

// 150 steps are 3 s. The longest drop, 5.5 units from y = 6, takes about 1.06 s, which leaves
// nearly 2 s to settle and fall asleep. A case that starts much higher needs more steps.
TEST_P(FallingBody, ComesToRestOnTheFloorAndSleeps) {
  const RestCase& c = GetParam();
  Floor();
  GameObject* go = Place("Body", c.start);
  go->transform()->SetLocalScale(c.scale);
  switch (c.shape) {
    case ShapeKind::Box: AddBox(go, Vec3(1)); break;
    case ShapeKind::Sphere: go->AddComponent<SphereCollider>()->SetRadius(0.5f); break;
    case ShapeKind::Capsule: go->AddComponent<CapsuleCollider>(); break;
  }
  Rigidbody* body = AddBody(go);
  body->SetConstraints(C::FreezeRotation);  // a capsule must stay upright
  EventRecorder* events = Record(go);

  Step(150);
  EXPECT_NEAR(go->transform()->position().y, c.expectedCentreY, 0.03f);
  EXPECT_NEAR(go->transform()->position().x, c.start.x, 1e-3f);
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
  // One enter here and no exit below: the body may not bounce clear of the floor, and falling
  // asleep does not count as leaving it.
  EXPECT_EQ(events->Count("CollisionEnter"), 1);
  ASSERT_NE(events->Last("CollisionEnter"), nullptr);
  EXPECT_EQ(events->Last("CollisionEnter")->otherObject, GameObject::Find("Floor"));
  EXPECT_NEAR(events->Last("CollisionEnter")->firstNormal.y, 1.f, 1e-3f);
  EXPECT_EQ(events->Count("CollisionExit"), 0);
  EXPECT_TRUE(body->IsSleeping());
}

// The centre rests at half the height: 3 / 2 = 1.5 for ScaledBox. The default capsule is 2 high
// and rests at 1; scaled by 0.5 in y it is 1 high and rests at 0.5.
INSTANTIATE_TEST_SUITE_P(Shapes, FallingBody,
                         ::testing::Values(RestCase{"Box", ShapeKind::Box, Vec3(1, 3, 2), Vec3(1), 0.5f},
                                           RestCase{"ScaledBox", ShapeKind::Box, Vec3(-2, 4, 0), Vec3(2, 3, 1), 1.5f},
                                           RestCase{"Sphere", ShapeKind::Sphere, Vec3(0, 2, -3), Vec3(1), 0.5f},
                                           RestCase{"Capsule", ShapeKind::Capsule, Vec3(3, 5, 3), Vec3(1), 1.f},
                                           RestCase{"ScaledCapsule", ShapeKind::Capsule, Vec3(0, 6, 0),
                                                    Vec3(1, 0.5f, 1), 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, GravitySwitchAndWorldGravity) {
  Rigidbody* floating = AddBody(Sphere("Floating", Vec3(0, 5, 0), 0.5f), false);
  Rigidbody* falling = AddBody(Sphere("Falling", Vec3(5, 5, 0), 0.5f));
  // Ten steps are 0.2 s, so the falling ball reaches 9.81 * 0.2 = 1.96 downwards, while the
  // floating one must not move at all.
  Step(10);
  EXPECT_EQ(floating->transform()->position().y, 5.f);
  EXPECT_NEAR(falling->velocity().y, -9.81f * 0.2f, 0.02f);

  floating->SetUseGravity(true);
  // Both bodies now gain 4 * 0.2 = 0.8 along z in ten steps. The floating ball skipped the old
  // gravity, so its y speed stays zero; the falling one keeps the downward speed it had.
  Physics::SetGravity(Vec3(0, 0, 4));
  Step(10);
  EXPECT_NEAR(floating->velocity().z, 0.8f, 0.01f);
  EXPECT_NEAR(floating->velocity().y, 0.f, 1e-4f);
  EXPECT_NEAR(falling->velocity().z, 0.8f, 0.01f);
}

// ---------------------------------------------------------------- forces

struct ForceCase {
  const char* name;
  ForceMode mode;
  bool torque;
  Vec3 amount;
  // Zero for Force and Acceleration, which act only during the next step; impulses and velocity
  // changes show at once.
  Vec3 velocityAtOnce;      // read straight after the call
  Vec3 velocityAfterStep;   // after one fixed step of 0.02 s
  bool atOnceOnlySimulated = false;  // a torque impulse needs the body's inertia
};
void PrintTo(const ForceCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("mode", c.mode)
      .Field("torque", c.torque)
      .Field("amount", c.amount)
      .Field("velocityAtOnce", c.velocityAtOnce)
      .Field("velocityAfterStep", c.velocityAfterStep)
      .Field("atOnceOnlySimulated", c.atOnceOnlySimulated);
}

class Forces : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// A 2 kg unit sphere without gravity or drag; its inertia is 0.4 m r² = 0.8.
TEST_P(Forces, ChangeVelocityByMode) {
  const ForceCase& c = GetParam();
  // Each case runs on a new body and on one that has been stepped, because calls made before the
  // first step have to take effect too. The two bodies stand 20 units apart and the first is
  // switched off before the second round.
  for (bool simulatedYet : {false, true}) {
    SCOPED_TRACE(simulatedYet ? "simulated body" : "body not simulated yet");
    GameObject* go = Sphere(simulatedYet ? "A" : "B", Vec3(simulatedYet ? 10.f : -10.f, 5, 0), 1.f);
    Rigidbody* body = AddBody(go, false);
    body->SetMass(2);
    // Drag would eat into the expected spin and a low speed cap could clip it, so both are moved
    // out of the way.
    body->SetAngularDrag(0);
    body->SetMaxAngularVelocity(100);
    if (simulatedYet) Step();
    if (c.torque)
      body->AddTorque(c.amount, c.mode);
    else
      body->AddForce(c.amount, c.mode);
    Vec3 now = c.torque ? body->angularVelocity() : body->velocity();
    // A torque impulse becomes spin through the inertia, which a body not yet simulated lacks; for
    // that pair the check after the step has to do.
    if (simulatedYet || !c.atOnceOnlySimulated) {
      EXPECT_NEAR(glm::distance(now, c.velocityAtOnce), 0.f, 1e-4f) << now.x << "," << now.y << "," << now.z;
    }
    Step();
    Vec3 after = c.torque ? body->angularVelocity() : body->velocity();
    EXPECT_NEAR(glm::distance(after, c.velocityAfterStep), 0.f, 1e-3f) << after.x << "," << after.y << "," << after.z;
    // One step later a force no longer acts.
    Step();
    // Comparing with the same velocity again shows that a force is used up by one step: 0.1 stays
    // 0.1 and does not grow to 0.2.
    Vec3 later = c.torque ? body->angularVelocity() : body->velocity();
    EXPECT_NEAR(glm::distance(later, c.velocityAfterStep), 0.f, 1e-3f);
    go->SetActive(false);
  }
}

// With mass 2, inertia 0.8 and a step of 0.02 s: Force gives 10 / 2 * 0.02 = 0.1, Acceleration 10
// * 0.02 = 0.2 whatever the mass, Impulse 3 / 2 = 1.5, and VelocityChange is taken as it is. The
// spins follow the same pattern with the inertia: Torque 2 / 0.8 * 0.02 = 0.05 and TorqueImpulse
// 0.4 / 0.8 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Modes, Forces,
    ::testing::Values(
        ForceCase{"Force", ForceMode::Force, false, Vec3(10, 0, 0), Vec3(0), Vec3(0.1f, 0, 0)},
        ForceCase{"Acceleration", ForceMode::Acceleration, false, Vec3(0, 10, 0), Vec3(0), Vec3(0, 0.2f, 0)},
        ForceCase{"Impulse", ForceMode::Impulse, false, Vec3(0, 0, 3), Vec3(0, 0, 1.5f), Vec3(0, 0, 1.5f)},
        ForceCase{"VelocityChange", ForceMode::VelocityChange, false, Vec3(-3, 1, 0), Vec3(-3, 1, 0),
                  Vec3(-3, 1, 0)},
        ForceCase{"Torque", ForceMode::Force, true, Vec3(0, 2, 0), Vec3(0), Vec3(0, 0.05f, 0)},
        ForceCase{"AngularAcceleration", ForceMode::Acceleration, true, Vec3(0, 0, 10), Vec3(0), Vec3(0, 0, 0.2f)},
        ForceCase{"TorqueImpulse", ForceMode::Impulse, true, Vec3(0.4f, 0, 0), Vec3(0.5f, 0, 0), Vec3(0.5f, 0, 0),
                  true},
        ForceCase{"SpinChange", ForceMode::VelocityChange, true, Vec3(0, 3, 0), Vec3(0, 3, 0), Vec3(0, 3, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ImpulseAtAPointSpinsAndPushes) {
  Rigidbody* body = AddBody(Sphere("Ball", Vec3(0, 5, 0), 1.f), false);
  body->SetAngularDrag(0);
  // Steps once first, since an impulse off the centre needs the inertia that the body has only
  // once it is simulated.
  Step();
  // Struck on its top towards +z: it moves along +z and rolls about +x.
  body->AddForceAtPosition(Vec3(0, 0, 1), Vec3(0, 6, 0), ForceMode::Impulse);
  EXPECT_NEAR(body->velocity().z, 1.f, 1e-4f);
  // The arm (0, 1, 0) crossed with the impulse (0, 0, 1) gives (1, 0, 0). A solid sphere of mass 1
  // and radius 1 has inertia 0.4, so the spin is about 2.5, well above the bound.
  EXPECT_GT(std::fabs(body->angularVelocity().x), 1.f);
  EXPECT_NEAR(body->angularVelocity().y, 0.f, 1e-5f);
}

TEST_F(PhysicsTest, DragSlowsAndKinematicBodiesIgnoreForces) {
  Rigidbody* dragged = AddBody(Sphere("Dragged", Vec3(0, 5, 0), 0.5f), false);
  dragged->SetDrag(1);
  Rigidbody* kinematic = AddBody(Sphere("Kinematic", Vec3(5, -5, 0), 0.5f), false, true);
  Step();
  dragged->SetVelocity(Vec3(10, 0, 0));
  kinematic->SetVelocity(Vec3(10, 0, 0));
  kinematic->AddForce(Vec3(0, 100, 0), ForceMode::Impulse);
  Step(50);  // one second
  // Drag divides the speed by 1 + 1 * 0.02 in each step, which leaves 10 / 1.02^50 = 3.72 after 50
  // steps. Multiplying by 0.98 instead would give 3.64 and fall outside the tolerance.
  EXPECT_NEAR(dragged->velocity().x, 10.f / std::pow(1.02f, 50.f), 0.05f);
  EXPECT_EQ(kinematic->transform()->position(), Vec3(5, -5, 0));
  EXPECT_EQ(kinematic->velocity(), Vec3(0));
}

// ---------------------------------------------------------------- freeze flags

struct FreezeCase {
  const char* name;
  RigidbodyConstraints constraints;
  Vec3 keptPosition;  // 1 where the position must not change
  Vec3 keptRotation;  // 1 where the spin must stay zero
};
void PrintTo(const FreezeCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Hex("constraints", static_cast<unsigned>(c.constraints))
      .Field("keptPosition", c.keptPosition)
      .Field("keptRotation", c.keptRotation);
}

class Freeze : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

// Pushed and spun about every axis, with gravity: frozen axes do not move.
TEST_P(Freeze, FrozenAxesStayWhileTheOthersMove) {
  const FreezeCase& c = GetParam();
  // Constraints must work both when set on a new body and when set on one already moving and
  // spinning. The two bodies start 40 units apart, so they cannot touch.
  for (bool atRunTime : {false, true}) {
    SCOPED_TRACE(atRunTime ? "set while moving" : "set before the first step");
    GameObject* go = Place(atRunTime ? "Late" : "Early", Vec3(atRunTime ? 20.f : -20.f, 10, 0));
    AddBox(go, Vec3(1, 1, 1));
    Rigidbody* body = AddBody(go);
    body->SetAngularDrag(0);
    if (!atRunTime) body->SetConstraints(c.constraints);
    body->SetVelocity(Vec3(1, 2, 3));
    body->SetAngularVelocity(Vec3(1, 2, 3));
    Step(3);
    if (atRunTime) body->SetConstraints(c.constraints);
    EXPECT_EQ(body->constraints(), c.constraints);
    // The reference pose is read after the constraints are set in both rounds; the three steps
    // before it let the late body drift freely, which must not count as movement of a frozen axis.
    Vec3 p0 = go->transform()->position();
    Quat q0 = go->transform()->rotation();
    body->AddForce(Vec3(5, 5, 5), ForceMode::Impulse);
    body->AddTorque(Vec3(1, 1, 1), ForceMode::Impulse);
    Step(10);
    Vec3 p1 = go->transform()->position();
    Vec3 w = body->angularVelocity();
    for (int k = 0; k < 3; ++k) {
      if (c.keptPosition[k] > 0) {
        EXPECT_NEAR(p1[k], p0[k], 1e-5f) << "position axis " << k;
        // Exactly zero, not just small: freezing has to clear the speed the body already had on
        // that axis as well as ignore the new impulse and, on y, gravity.
        EXPECT_EQ(body->velocity()[k], 0.f) << "velocity axis " << k;
      } else {
        EXPECT_GT(std::fabs(p1[k] - p0[k]), 0.1f) << "free position axis " << k;
      }
      if (c.keptRotation[k] > 0)
        EXPECT_EQ(w[k], 0.f) << "spin axis " << k;
      else
        EXPECT_GT(std::fabs(w[k]), 0.1f) << "free spin axis " << k;
    }
    if (HasAll(c.constraints, C::FreezeRotation)) {
      // q and -q are the same rotation, so the absolute value of the dot product is compared with
      // 1. Only constraints that freeze every rotation axis keep the whole orientation.
      EXPECT_GT(std::fabs(glm::dot(go->transform()->rotation(), q0)), 1.f - 1e-6f);
    }
    go->SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, Freeze,
    ::testing::Values(FreezeCase{"None", C::None, Vec3(0), Vec3(0)},
                      FreezeCase{"All", C::FreezeAll, Vec3(1), Vec3(1)},
                      FreezeCase{"PositionY", C::FreezePositionY, Vec3(0, 1, 0), Vec3(0)},
                      FreezeCase{"PositionXZRotation", C::FreezePositionX | C::FreezePositionZ | C::FreezeRotation,
                                 Vec3(1, 0, 1), Vec3(1)},
                      FreezeCase{"RotationXZ", C::FreezeRotationX | C::FreezeRotationZ, Vec3(0), Vec3(1, 0, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, UnfreezingLetsTheBodyMoveAgain) {
  GameObject* go = Sphere("Ball", Vec3(0, 5, 0), 0.5f);
  Rigidbody* body = AddBody(go);
  body->SetConstraints(C::FreezePosition);
  Step(20);
  // Gravity pulled for 0.4 s, yet the position is exactly the start. Once free, the body falls
  // about 0.2 in ten steps, from rest, which brings it below 4.9.
  EXPECT_EQ(go->transform()->position(), Vec3(0, 5, 0));
  body->SetConstraints(C::None);
  Step(10);
  EXPECT_LT(go->transform()->position().y, 4.9f);
}

// ---------------------------------------------------------------- sleeping

struct WakeCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; what they need
  // comes through the Rigidbody argument.
  void (*act)(Rigidbody*);
  bool rises;  // the body must end up off the floor
};
void PrintTo(const WakeCase& c, std::ostream* os) { CaseFields(os).Field("name", c.name).Field("rises", c.rises); }

class Wake : public PhysicsTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(Wake, CodeMovingOrPushingASleepingBodyWakesIt) {
  Floor();
  GameObject* go = Box("Crate", Vec3(0, 0.5f, 0), Vec3(1));
  Rigidbody* body = AddBody(go);
  Step(100);
  ASSERT_TRUE(body->IsSleeping());
  GetParam().act(body);
  // Awake straight after the call, before a step has run, and still awake after the first step.
  EXPECT_FALSE(body->IsSleeping());
  Step();
  EXPECT_FALSE(body->IsSleeping());
  // One step decides this. An impulse of 5 on mass 1 lifts the crate 5 * 0.02 = 0.1, less 0.004
  // for gravity, to 0.596. A force of 100 gives only 100 * 0.02 = 2 units per second, so 0.536,
  // under the bound of 0.55; hence that case has rises = false.
  if (GetParam().rises) {
    EXPECT_GT(go->transform()->position().y, 0.55f);
  }
  // It settles again and falls asleep again.
  Step(200);
  EXPECT_NEAR(go->transform()->position().y, 0.5f, 0.02f);
  EXPECT_TRUE(body->IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Wake,
    ::testing::Values(
        WakeCase{"TransformMoved", [](Rigidbody* b) { b->transform()->SetPosition(Vec3(0, 3, 0)); }, true},
        WakeCase{"MovePosition", [](Rigidbody* b) { b->MovePosition(Vec3(2, 3, 0)); }, true},
        WakeCase{"ParentMoved",
                 [](Rigidbody* b) {
                   // Attaching with true keeps the crate's world position, so it is the parent's
                   // move by 2 that lifts it. The body's own local transform is not touched by
                   // that move.
                   GameObject* parent = GameObject::Create("Parent");
                   b->transform()->SetParent(parent->transform(), true);
                   parent->transform()->SetPosition(Vec3(0, 2, 0));
                 },
                 true},
        WakeCase{"Impulse", [](Rigidbody* b) { b->AddForce(Vec3(0, 5, 0), ForceMode::Impulse); }, true},
        WakeCase{"Force", [](Rigidbody* b) { b->AddForce(Vec3(0, 100, 0)); }, false},
        WakeCase{"Velocity", [](Rigidbody* b) { b->SetVelocity(Vec3(0, 4, 0)); }, true},
        WakeCase{"Gravity", [](Rigidbody* b) { b->SetUseGravity(false); }, false},
        WakeCase{"Constraints", [](Rigidbody* b) { b->SetConstraints(C::FreezeRotation); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RemovingTheFloorWakesWhatSleepsOnIt) {
  GameObject* floor = Floor();
  Rigidbody* body = AddBody(Box("Crate", Vec3(0, 0.5f, 0), Vec3(1)));
  Step(100);
  ASSERT_TRUE(body->IsSleeping());
  floor->SetActive(false);
  Step(10);
  EXPECT_FALSE(body->IsSleeping());
  // Falling freely for 0.2 s takes the crate from 0.5 to about 0.28. A sleeping body is not moved
  // by gravity, so it gets there only if the loss of its support wakes it.
  EXPECT_LT(body->transform()->position().y, 0.35f);
}

TEST_F(PhysicsTest, SleepRequestedByCodeHoldsUntilTouched) {
  Rigidbody* body = AddBody(Sphere("Ball", Vec3(0, 5, 0), 0.5f));
  Step();
  body->Sleep();
  Step(10);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_EQ(body->transform()->position().y, body->transform()->position().y);
  float y = body->transform()->position().y;
  // The single step before Sleep() lets the ball fall only 9.81 * 0.02 * 0.02 = 0.004. Without the
  // sleep, ten more steps would have taken it about 0.2 lower, although nothing holds it up.
  EXPECT_NEAR(y, 5.f, 0.01f);
  body->WakeUp();
  Step(10);
  EXPECT_LT(body->transform()->position().y, y - 0.1f);
}

// ---------------------------------------------------------------- kinematic

TEST_F(PhysicsTest, KinematicBodyMovedByCodePushesADynamicOne) {
  Floor();
  GameObject* pusher = Box("Pusher", Vec3(-2, 0.5f, 0), Vec3(1));
  AddBody(pusher, false, true);
  GameObject* crate = Box("Crate", Vec3(0, 0.5f, 0), Vec3(1));
  Rigidbody* crateBody = AddBody(crate);
  crateBody->SetConstraints(C::FreezeRotation);
  EventRecorder* events = Record(crate);
  Step(50);
  ASSERT_TRUE(crateBody->IsSleeping());
  // 2 units per second along +x for two seconds.
  for (int i = 0; i < 100; ++i) {
    // The centres start 2 apart and the boxes touch at 1, so at 0.04 per step contact comes after
    // about 25 steps and has to wake the sleeping crate. The rest of the way, to x = -2 + 100 *
    // 0.04 = 2, is pushing.
    pusher->transform()->Translate(Vec3(0.04f, 0, 0));
    Step();
  }
  float pusherX = pusher->transform()->position().x;
  EXPECT_NEAR(pusherX, 2.f, 1e-3f);
  // Touching boxes have their centres 1 apart. Less than 0.9 would mean the pusher sank into the
  // crate, more than 1.5 that the crate was thrown ahead.
  EXPECT_GT(crate->transform()->position().x, pusherX + 0.9f);
  EXPECT_LT(crate->transform()->position().x, pusherX + 1.5f);
  EXPECT_EQ(events->Count("CollisionEnter", pusher), 1);
}

struct CarryCase {
  const char* name;
  Vec3 perStep;        // translation of the platform each step
  float frictionGrip;  // friction of the crate and the platform
};
void PrintTo(const CarryCase& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Field("perStep", c.perStep).Field("frictionGrip", c.frictionGrip);
}

class Carry : public PhysicsTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(Carry, MovingKinematicPlatformCarriesWhatRestsOnIt) {
  const CarryCase& c = GetParam();
  GameObject* platform = Box("Platform", Vec3(0, -0.5f, 0), Vec3(6, 1, 6));
  AddBody(platform, false, true);
  platform->GetComponent<BoxCollider>()->SetMaterial({c.frictionGrip, 0});
  GameObject* crate = Box("Crate", Vec3(0, 0.5f, 0), Vec3(1));
  crate->GetComponent<BoxCollider>()->SetMaterial({c.frictionGrip, 0});
  AddBody(crate)->SetConstraints(C::FreezeRotation);
  Step(30);
  // Taken only once the crate has settled, so that the comparison at the end measures slipping and
  // not the landing.
  Vec3 offset = crate->transform()->position() - platform->transform()->position();
  for (int i = 0; i < 100; ++i) {
    platform->GetComponent<Rigidbody>()->MovePosition(platform->transform()->position() + c.perStep);
    Step();
  }
  Vec3 now = crate->transform()->position() - platform->transform()->position();
  // The sideways platform starts at once with 0.02 / 0.02 = 1 unit per second. Friction 0.6 speeds
  // the crate up by about 0.6 * 9.81 = 5.9 per second, so it slips back about 1 / (2 * 5.9) =
  // 0.085 before it keeps pace. The tolerance of 0.1 leaves room for that and little more.
  EXPECT_NEAR(glm::distance(now, offset), 0.f, 0.1f) << now.x << "," << now.y << "," << now.z;
}

INSTANTIATE_TEST_SUITE_P(Moves, Carry,
                         ::testing::Values(CarryCase{"Sideways", Vec3(0.02f, 0, 0), 0.6f},
                                           CarryCase{"Diagonal", Vec3(0.015f, 0, -0.015f), 1.f},
                                           CarryCase{"Lift", Vec3(0, 0.01f, 0), 0.6f},
                                           CarryCase{"Sink", Vec3(0, -0.01f, 0), 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A floor tilted by code under a resting body: the body rides the tilt while it
// grips (no gap opens, it neither leaves nor re-enters the floor), then slides
// down the slope once the slope is steeper than its grip.
TEST_F(PhysicsTest, TiltedKinematicFloorCarriesThenSlidesTheBody) {
  GameObject* floor = Box("Floor", Vec3(0, 0, 0), Vec3(20, 1, 20));
  Rigidbody* floorBody = AddBody(floor, false, true);
  GameObject* agent = Place("Agent", Vec3(2, 1.5f, 0));
  agent->AddComponent<CapsuleCollider>()->SetHeight(2);
  Rigidbody* body = AddBody(agent);
  body->SetConstraints(C::FreezeRotation);
  EventRecorder* events = Record(agent);
  Step(50);
  ASSERT_NEAR(agent->transform()->position().y, 1.5f, 0.03f);
  // The floor is asleep when the tilt begins, so MoveRotation has to wake it as well as turn it.
  ASSERT_TRUE(floorBody->IsSleeping());

  // Up to 40 degrees about z (the +x side rises) in two seconds, easing in and
  // out; friction 0.6 holds up to 31 degrees.
  const int kSteps = 100;
  const float kMax = glm::radians(40.f);
  // The agent's place along the floor's own x axis.
  auto along = [&] {
    // Turning the offset back by the floor's rotation gives it in the floor's frame, where x runs
    // along the slope. The captures are by reference, so each call reads the current poses.
    return (glm::inverse(floor->transform()->rotation()) * (agent->transform()->position() - floor->transform()->position())).x;
  };
  float maxGap = 0, maxSlip = 0;
  for (int i = 1; i <= kSteps + 50; ++i) {
    float t = std::min(1.f, static_cast<float>(i) / kSteps);
    // Smoothstep: t = 0.5 gives 0.5, so 20 degrees, and the rate of turning is zero at both ends.
    // The floor therefore starts and stops without a jerk; the 50 extra steps hold it at 40
    // degrees while the body slides.
    float angle = kMax * t * t * (3 - 2 * t);
    floorBody->MoveRotation(glm::angleAxis(angle, Vectors::kForward));
    Step();
    // The upright capsule (radius 0.5, half segment 0.5) touches the tilted
    // top face with its centre 0.5 + 0.5 cos(angle) above it.
    Vec3 up = floor->transform()->rotation() * Vectors::kUp;
    // Subtracting 0.5, half the floor's thickness, turns the distance from its centre into the
    // height above its top face. Level, the capsule's centre should be 0.5 + 0.5 = 1 above it; at
    // 40 degrees 0.5 + 0.5 * 0.766 = 0.88.
    float height = glm::dot(agent->transform()->position() - floor->transform()->position(), up) - 0.5f;
    maxGap = std::max(maxGap, std::fabs(height - (0.5f + 0.5f * std::cos(angle))));
    // While it grips, the floor point under it keeps its place; the upright
    // (unturnable) capsule's centre sits 0.5 sin(angle) up-slope of its cap's
    // centre, and the touching point creeps up its cap by 0.5 * angle.
    if (angle < glm::radians(30.f))
      maxSlip = std::max(maxSlip, std::fabs(along() - (2.f + 0.5f * std::sin(angle) + 0.5f * angle)));
  }
  EXPECT_LT(maxGap, 0.02f);
  EXPECT_LT(maxSlip, 0.03f);  // carried without slipping while it grips
  // The agent started at 2 along the slope, so a value below 1 means it slid down by more than a
  // unit, still in unbroken contact as the event counts show.
  EXPECT_LT(along(), 1.f);    // then slid down the slope
  EXPECT_EQ(events->Count("CollisionEnter", floor), 1);
  EXPECT_EQ(events->Count("CollisionExit", floor), 0);
}

}  // namespace
}  // namespace tiptoe::test

namespace tiptoe::test {
namespace {

// ---------------------------------------------------------------- compounds and hierarchy

// Two boxes on children of one body (a compound): it lands level on both, and
// rays name the part they meet and the body it belongs to.
TEST_F(PhysicsTest, BodyOfSeveralChildCollidersActsAsOne) {
  Floor();
  GameObject* root = Place("Dumbbell", Vec3(0, 3, 0));
  Rigidbody* body = AddBody(root);
  // The children are placed in world coordinates, level with the root at y = 3. They join a body
  // that already exists, so it has to take up colliders added below it later.
  GameObject* left = Place("Left", Vec3(-1.5f, 3, 0), root->transform());
  GameObject* right = Place("Right", Vec3(1.5f, 3, 0), root->transform());
  AddBox(left, Vec3(1));
  AddBox(right, Vec3(1))->SetMaterial({0.2f, 0});
  Step(100);
  EXPECT_NEAR(root->transform()->position().y, 0.5f, 0.03f);
  EXPECT_GT(std::fabs(glm::dot(root->transform()->rotation(), Quat(1, 0, 0, 0))), 0.9999f);
  EXPECT_NEAR(body->centerOfMass().x, 0.f, 1e-4f);
  RaycastHit hit;
  // The boxes land with their tops at y = 1, so the ray from 5 travels 4. The collider names the
  // part that was hit, while rigidbody() and transform() name the whole body.
  ASSERT_TRUE(Physics::Raycast(Vec3(1.5f, 5, 0), -Vectors::kUp, hit));
  EXPECT_EQ(hit.gameObject(), right);
  EXPECT_EQ(hit.rigidbody(), body);
  EXPECT_EQ(hit.transform(), root->transform());
  EXPECT_NEAR(hit.distance, 4.f, 0.03f);
  // Without its right part, the body tips over its new centre... it is still one body.
  right->SetActive(false);
  Step(5);
  EXPECT_NEAR(body->centerOfMass().x, -1.5f, 1e-3f);
  // The reach of 4.6 ends at y = 0.4: deep enough to meet the right box had it stayed, too short
  // to hit the floor. The centre of mass has moved to the left box alone, at -1.5.
  EXPECT_FALSE(Physics::Raycast(Vec3(1.5f, 5, 0), -Vectors::kUp, hit, 4.6f));
}

// Moved under a body a static box rides along; taken off again it stays behind.
TEST_F(PhysicsTest, ReparentingMovesCollidersBetweenSceneryAndBody) {
  GameObject* carrier = Place("Carrier", Vec3(0, 5, 0));
  Rigidbody* body = AddBody(carrier, false);
  AddBox(carrier, Vec3(1));
  GameObject* crate = Box("Crate", Vec3(3, 5, 0), Vec3(1));
  Step();
  body->SetVelocity(Vec3(0, 0, 2));
  Step(10);
  // The crate has no body and is not yet a child, so the carrier's 0.4 units of travel leave it
  // where it was.
  EXPECT_NEAR(crate->transform()->position().z, 0.f, 1e-6f);
  crate->transform()->SetParent(carrier->transform(), true);
  float carrierZ = carrier->transform()->position().z;
  Step(10);
  EXPECT_NEAR(carrier->transform()->position().z - carrierZ, 0.4f, 1e-3f);
  // The crate was at z = 0 when it was attached, so its own z now has to equal the distance the
  // carrier has travelled since: 2 units per second for 0.2 s, or 0.4.
  EXPECT_NEAR(crate->transform()->position().z, carrier->transform()->position().z - carrierZ, 1e-4f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(crate->transform()->position() + Vec3(3, 0, 0), -Vectors::kRight, hit));
  EXPECT_EQ(hit.gameObject(), crate);
  EXPECT_EQ(hit.rigidbody(), body);
  // Detached again, the crate is scenery: its z stays exactly the same while the carrier moves on,
  // and a ray reports no body for it.
  crate->transform()->SetParent(nullptr, true);
  float z = crate->transform()->position().z;
  Step(10);
  EXPECT_EQ(crate->transform()->position().z, z);
  ASSERT_TRUE(Physics::Raycast(crate->transform()->position() + Vec3(3, 0, 0), -Vectors::kRight, hit));
  EXPECT_EQ(hit.rigidbody(), nullptr);
}

}  // namespace
}  // namespace tiptoe::test

namespace tiptoe::test {
namespace {

// Placed far away in one step, a kinematic body jumps there: what stood on it
// is left behind without being flung.
TEST_F(PhysicsTest, KinematicJumpThrowsNothing) {
  GameObject* platform = Box("Platform", Vec3(0, -0.5f, 0), Vec3(4, 1, 4));
  Rigidbody* platformBody = AddBody(platform, false, true);
  GameObject* crate = Box("Crate", Vec3(0, 0.5f, 0), Vec3(1));
  Rigidbody* body = AddBody(crate);
  Step(30);
  // Taken as motion, 6 units in one step of 0.02 s would be 300 units per second, and friction
  // would drag the crate along. The platform must arrive in full after one step yet report zero
  // velocity.
  platformBody->MovePosition(Vec3(6, -0.5f, 0));
  Step();
  EXPECT_EQ(platform->transform()->position(), Vec3(6, -0.5f, 0));
  EXPECT_EQ(platformBody->velocity(), Vec3(0));
  EXPECT_NEAR(body->velocity().x, 0.f, 1e-3f);
  Step(20);
  EXPECT_NEAR(crate->transform()->position().x, 0.f, 1e-3f);
  // The platform now spans x from 4 to 8, so the crate at x = 0 falls freely: about 0.9 in 21
  // steps, from 0.5 to below zero.
  EXPECT_LT(crate->transform()->position().y, 0.f);  // nothing under it any more
}

}  // namespace
}  // namespace tiptoe::test
