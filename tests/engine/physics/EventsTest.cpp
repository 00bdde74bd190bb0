// Trigger and collision events: enter/stay/exit counts, who receives them,
// exits when a side leaves physics, layers changing at run time and colliders
// resized at run time.
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

// ---------------------------------------------------------------- triggers

struct TriggerCase {
  // Also becomes part of the test's name through the lambda at the instantiation, so it must be
  // unique in the suite and hold no spaces or punctuation.
  const char* name;
  bool triggerOnBody;     // the trigger rides a kinematic body (else static)
  bool visitorsKinematic; // the visitors are kinematic and moved by code (else dynamic, steered by velocity)
};
// GoogleTest finds this function by the argument's type to print a failing parameter, so it has to
// stay in the same namespace as the struct.
void PrintTo(const TriggerCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("triggerOnBody", c.triggerOnBody)
      .Field("visitorsKinematic", c.visitorsKinematic);
}

class TriggerCounts : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

// Two bodies walk into a zone; one walks out again.
TEST_P(TriggerCounts, TwoEnterOneLeaves) {
  const TriggerCase& c = GetParam();
  // The zone spans -2 to 2 in x and z and 0 to 2 in y, so a sphere of radius 0.5 at height 1
  // touches it once its centre is within 2.5 of the middle along one axis.
  GameObject* zone = Box("Zone", Vec3(0, 1, 0), Vec3(4, 2, 4), 16, true);
  if (c.triggerOnBody) AddBody(zone, false, true);
  EventRecorder* zoneEvents = Record(zone);

  GameObject* a = Sphere("A", Vec3(-4, 1, 0), 0.5f);
  GameObject* b = Sphere("B", Vec3(-4, 1, 3), 0.5f);  // stays outside in z until it turns
  Rigidbody* bodyA = AddBody(a, false, c.visitorsKinematic);
  Rigidbody* bodyB = AddBody(b, false, c.visitorsKinematic);
  EventRecorder* aEvents = Record(a);
  EventRecorder* bEvents = Record(b);

  // Has to be called before every Step. A kinematic visitor is moved by one frame's distance, 4 *
  // 0.02 = 0.08 units at full speed; a dynamic one gets its velocity set afresh.
  auto walk = [&](Rigidbody* body, const Vec3& velocity) {
    if (c.visitorsKinematic)
      body->MovePosition(body->position() + velocity * 0.02f);
    else
      body->SetVelocity(velocity);
  };
  // A walks in along +x and stops in the middle; B walks in along +x then -z and stays.
  for (int i = 0; i < 100; ++i) {
    // 50 frames of 0.08 units take A from x = -4 to 0; after that a zero velocity holds it in the
    // middle.
    walk(bodyA, Vec3(i < 50 ? 4.f : 0.f, 0, 0));
    // B first walks to x = 0 at z = 3, where its edge at 2.5 is still outside, then 25 frames
    // along -z bring it to z = 1, inside the zone.
    walk(bodyB, i < 50 ? Vec3(4, 0, 0) : Vec3(0, 0, i < 75 ? -4.f : 0.f));
    Step();
  }
  EXPECT_EQ(zoneEvents->Count("TriggerEnter", a), 1);
  EXPECT_EQ(zoneEvents->Count("TriggerEnter", b), 1);
  EXPECT_EQ(zoneEvents->Count("TriggerExit"), 0);
  EXPECT_EQ(aEvents->Count("TriggerEnter", zone), 1);
  EXPECT_EQ(bEvents->Count("TriggerEnter", zone), 1);
  // A touches the zone after about 19 of the 100 frames, so it stays for about 80; the bound is
  // loose on purpose, as the exact frame may differ between kinds of body.
  EXPECT_GT(zoneEvents->Count("TriggerStay", a), 10);
  // Nothing bounces off a trigger and it reports no collisions.
  EXPECT_EQ(zoneEvents->Count("CollisionEnter"), 0);
  EXPECT_NEAR(a->transform()->position().x, 0.f, 0.05f);

  // A walks out along +x.
  for (int i = 0; i < 60; ++i) {
    // 60 frames cover 4.8 units, well past the 2.5 at which A loses touch with the zone.
    walk(bodyA, Vec3(4, 0, 0));
    walk(bodyB, Vec3(0));
    Step();
  }
  EXPECT_EQ(zoneEvents->Count("TriggerExit", a), 1);
  EXPECT_EQ(zoneEvents->Count("TriggerExit", b), 0);
  EXPECT_EQ(aEvents->Count("TriggerExit", zone), 1);
  // Counted over both visitors: one enter each, and none repeated while A walks out.
  EXPECT_EQ(zoneEvents->Count("TriggerEnter"), 2);
  // The count is taken after the exit, so any further stay for A in the next five frames would
  // show.
  int staysOfA = zoneEvents->Count("TriggerStay", a);
  Step(5);
  EXPECT_EQ(zoneEvents->Count("TriggerStay", a), staysOfA);
  EXPECT_EQ(physics->contactPairCount(), 1u);  // B and the zone
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerCounts,
                         ::testing::Values(TriggerCase{"StaticZoneDynamicVisitors", false, false},
                                           TriggerCase{"StaticZoneKinematicVisitors", false, true},
                                           TriggerCase{"MovingZoneDynamicVisitors", true, false},
                                           TriggerCase{"MovingZoneKinematicVisitors", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// All three boxes overlap and two of them are triggers, but none has a body. The log has to stay
// empty altogether, not just free of enters.
TEST_F(PhysicsTest, StaticCollidersNeverReportToEachOther) {
  GameObject* zone = Box("Zone", Vec3(0), Vec3(4), 16, true);
  EventRecorder* events = Record(zone);
  Box("Wall", Vec3(0), Vec3(1), 9);
  Box("Other", Vec3(1, 0, 0), Vec3(1), 16, true);
  Step(5);
  EXPECT_TRUE(events->log.empty());
}

// Events reach the collider's object and its body's object, once each.
TEST_F(PhysicsTest, ChildColliderEventsReachChildAndBody) {
  Floor();
  GameObject* root = Place("Crate", Vec3(0, 3, 0));
  // The root has the body but no collider; the boxes on its children give it its shape.
  Rigidbody* body = AddBody(root);
  GameObject* part = Place("Part", Vec3(0, 3, 0), root->transform());
  AddBox(part, Vec3(1));
  GameObject* sensor = Place("Sensor", Vec3(0, 3, 0), root->transform());
  // The sensor reaches 0.1 further than the part on each side, but as a trigger it does not hold
  // the crate up, so the crate rests on the part at a height of 0.5.
  AddBox(sensor, Vec3(1.2f), true);
  EventRecorder* rootEvents = Record(root);
  EventRecorder* partEvents = Record(part);
  GameObject* pad = Box("Pad", Vec3(0, 0.05f, 0), Vec3(2, 0.1f, 2), 16, true);
  EventRecorder* padEvents = Record(pad);
  Step(100);
  EXPECT_EQ(body->transform()->position().y, root->transform()->position().y);
  EXPECT_NEAR(part->transform()->position().y, 0.5f, 0.03f);
  // One collision only: the part meets the floor, while the sensor reaches into it without
  // colliding.
  EXPECT_EQ(rootEvents->Count("CollisionEnter", GameObject::Find("Floor")), 1);
  EXPECT_EQ(partEvents->Count("CollisionEnter", GameObject::Find("Floor")), 1);
  // The pad meets the part and the sensor; the root hears both.
  EXPECT_EQ(padEvents->Count("TriggerEnter", part), 1);
  EXPECT_EQ(padEvents->Count("TriggerEnter", sensor), 1);
  // Events are counted per pair of colliders, so the root gets one enter for the part and one for
  // the sensor, while the part hears only its own.
  EXPECT_EQ(rootEvents->Count("TriggerEnter", pad), 2);
  EXPECT_EQ(partEvents->Count("TriggerEnter", pad), 1);
}

// ---------------------------------------------------------------- leaving

struct LeaveCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and get all they need as
  // arguments.
  void (*leave)(World&, GameObject* visitor, GameObject* zone);
  bool visitorHearsExit;  // the visitor's own components still get the exit
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Field("visitorHearsExit", c.visitorHearsExit);
}

class Leaving : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

// A body inside a zone and resting on a floor stops being there: the zone and
// the floor hear the exit at once, and no enter follows.
TEST_P(Leaving, EndsTriggerAndCollisionPairsAtOnce) {
  const LeaveCase& c = GetParam();
  GameObject* floor = Floor();
  GameObject* zone = Box("Zone", Vec3(0, 1, 0), Vec3(4, 2, 4), 16, true);
  EventRecorder* zoneEvents = Record(zone);
  EventRecorder* floorEvents = Record(floor);
  // Its underside is at 0, on the floor, and its body lies within the zone, which gives the two
  // pairs asserted below.
  GameObject* visitor = Box("Visitor", Vec3(0, 0.5f, 0), Vec3(1));
  AddBody(visitor);
  // Read only while it lives: a destroyed visitor takes its recorder along.
  Ref<EventRecorder> visitorEvents(Record(visitor));
  Step(5);
  ASSERT_EQ(zoneEvents->Count("TriggerEnter", visitor), 1);
  ASSERT_EQ(floorEvents->Count("CollisionEnter", visitor), 1);
  ASSERT_EQ(physics->contactPairCount(), 2u);

  // No Step runs between this call and the checks after it, so the exits must be delivered inside
  // the call itself and not in the next physics step.
  c.leave(world, visitor, zone);
  EXPECT_EQ(zoneEvents->Count("TriggerExit", visitor), 1);
  EXPECT_EQ(floorEvents->Count("CollisionExit", visitor), 1);
  EXPECT_EQ(physics->contactPairCount(), 0u);
  // The reference tests false once the visitor is destroyed, so that case skips the check. A
  // deactivated visitor is still there but hears nothing; one whose collider alone was disabled
  // stays active and does hear the exit.
  if (visitorEvents) {
    EXPECT_EQ(visitorEvents->Count("TriggerExit", zone), c.visitorHearsExit ? 1 : 0);
  }
  // The ray runs through the place where the visitor stood and also through the zone, so a miss
  // shows that the visitor has left the queries and that the trigger is not hit either.
  EXPECT_FALSE(Physics::Raycast(Vec3(0, 0.5f, -5), Vectors::kForward, 10.f));
  // Further steps must neither repeat the exit nor find the old pairs again.
  Step(5);
  EXPECT_EQ(zoneEvents->Count("TriggerExit", visitor), 1);
  EXPECT_EQ(zoneEvents->Count("TriggerEnter", visitor), 1);
  EXPECT_EQ(floorEvents->Count("CollisionEnter", visitor), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Leaving,
    ::testing::Values(
        LeaveCase{"Deactivated", [](World&, GameObject* v, GameObject*) { v->SetActive(false); }, false},
        LeaveCase{"ParentDeactivated",
                  [](World&, GameObject* v, GameObject*) {
                    // The visitor keeps its own active flag and its world position; it leaves
                    // physics only because its new parent is inactive.
                    GameObject* parent = GameObject::Create("Parent");
                    v->transform()->SetParent(parent->transform(), true);
                    parent->SetActive(false);
                  },
                  false},
        LeaveCase{"Destroyed", [](World& w, GameObject* v, GameObject*) { w.DestroyImmediate(v); }, false},
        LeaveCase{"ColliderDisabled",
                  [](World&, GameObject* v, GameObject*) { v->GetComponent<BoxCollider>()->SetEnabled(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DeactivatingTheZoneEndsItsPairs) {
  GameObject* zone = Box("Zone", Vec3(0, 1, 0), Vec3(4, 2, 4), 16, true);
  GameObject* visitor = Sphere("Visitor", Vec3(0, 1, 0), 0.5f);
  AddBody(visitor, false);
  EventRecorder* visitorEvents = Record(visitor);
  Step(2);
  ASSERT_EQ(visitorEvents->Count("TriggerEnter", zone), 1);
  // Here the trigger goes away and the visitor remains, so the visitor hears the exit, again
  // without a step in between.
  zone->SetActive(false);
  EXPECT_EQ(visitorEvents->Count("TriggerExit", zone), 1);
  Step(2);
  // The visitor has not moved, yet a reactivated zone counts as new and sends a second enter.
  zone->SetActive(true);
  Step(2);
  EXPECT_EQ(visitorEvents->Count("TriggerEnter", zone), 2);
}

// A handler that deactivates what entered (a pickup collected on touch).
class Collector : public Component {
 public:
  int exits = 0;
  // Ends the pair from inside its own enter event, so the physics code has to cope with its pairs
  // changing while it is still sending events.
  void OnTriggerEnter(Collider* other) override { other->gameObject()->SetActive(false); }
  void OnTriggerExit(Collider*) override { ++exits; }
};

TEST_F(PhysicsTest, HandlerDeactivatingTheVisitorGetsOneExit) {
  GameObject* pickup = Box("Pickup", Vec3(0, 1, 0), Vec3(1), 18, true);
  auto* collector = pickup->AddComponent<Collector>();
  GameObject* a = Sphere("A", Vec3(0, 1, 0), 0.3f);
  // Both spheres lie in the pickup from the beginning, so deactivating one comes while the other
  // also has an enter to deliver.
  GameObject* b = Sphere("B", Vec3(0.2f, 1, 0), 0.3f);
  AddBody(a, false);
  AddBody(b, false);
  Step(3);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  // One exit for each visitor: none is lost because the pair ended inside a handler, and none is
  // sent twice.
  EXPECT_EQ(collector->exits, 2);
  EXPECT_EQ(physics->contactPairCount(), 0u);
}

// ---------------------------------------------------------------- layers

TEST_F(PhysicsTest, LayerChangedAtRunTimeRefiltersPairs) {
  const int pickup = Layers::NameToLayer("Pickup"), ground = Layers::NameToLayer("Ground"),
            prop = Layers::NameToLayer("Prop");
  // The test rests on these two layer rules. Asserting them first makes a changed layer setup fail
  // here instead of as a puzzling height further down.
  ASSERT_FALSE(Physics::GetIgnoreLayerCollision(prop, ground));
  ASSERT_TRUE(Physics::GetIgnoreLayerCollision(pickup, ground));
  Floor(ground);
  GameObject* crate = Box("Crate", Vec3(0, 0.5f, 0), Vec3(1), prop);
  Rigidbody* body = AddBody(crate);
  EventRecorder* events = Record(crate);
  Step(60);
  // The crate has to be asleep for the next part to mean anything: a sleeping body falls only if
  // the layer change wakes it.
  ASSERT_TRUE(body->IsSleeping());
  ASSERT_EQ(events->Count("CollisionEnter"), 1);
  // As a pickup it passes through the ground (and wakes to do it).
  crate->SetLayer(pickup);
  Step(20);
  // The crate rested at 0.5, so a centre below the floor's top at 0 means that it sank through.
  EXPECT_LT(crate->transform()->position().y, -0.2f);
  EXPECT_EQ(events->Count("CollisionExit"), 1);
  // Back on the prop layer it meets the ground again from below... so lift it first.
  crate->transform()->SetPosition(Vec3(0, 2, 0));
  crate->SetLayer(prop);
  // Enough time to fall the 1.5 units and settle; this landing is the second enter.
  Step(60);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
  EXPECT_EQ(events->Count("CollisionEnter"), 2);
}

TEST_F(PhysicsTest, ChildLayerChangeInsideACompound) {
  const int pickup = Layers::NameToLayer("Pickup"), ground = Layers::NameToLayer("Ground");
  Floor(ground);
  GameObject* root = Place("Crate", Vec3(0, 3, 0));
  AddBody(root);
  GameObject* part = Place("Part", Vec3(0, 3, 0), root->transform());
  AddBox(part, Vec3(1));
  // Only the child changes layer, while the root with the body keeps its own. The fall that
  // follows shows that filtering goes by the collider's object.
  part->SetLayer(pickup);
  Step(40);
  EXPECT_LT(root->transform()->position().y, 0.f);  // fell through
  // The crate is lifted out before the layer changes back, so that it lands from above instead of
  // starting inside the ground.
  root->transform()->SetPosition(Vec3(0, 3, 0));
  part->SetLayer(0);
  Step(80);
  EXPECT_NEAR(root->transform()->position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, IgnoreLayerCollisionAtRunTime) {
  const int prop = Layers::NameToLayer("Prop"), ground = Layers::NameToLayer("Ground");
  Floor(ground);
  GameObject* crate = Box("Crate", Vec3(0, 0.5f, 0), Vec3(1), prop);
  AddBody(crate);
  Step(60);
  Physics::IgnoreLayerCollision(prop, ground);
  // Asked with the layers swapped, since the rule holds for the pair in either order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(ground, prop));
  Step(20);
  // The crate was already resting, so the new rule must also end contacts that exist and let the
  // body fall, with no call on the crate itself.
  EXPECT_LT(crate->transform()->position().y, -0.2f);
}

// ---------------------------------------------------------------- resizing

struct ResizeCase {
  const char* name;
  // A factor of 1 has to restore the original shape, because the test uses it to shrink the beam
  // back.
  void (*resize)(GameObject* zone, float factor);
};
void PrintTo(const ResizeCase& c, std::ostream* os) { CaseFields(os).Field("name", c.name); }

class Resize : public PhysicsTest, public ::testing::WithParamInterface<ResizeCase> {};

// A laser beam's box grows to reach a guard standing 3 units away and shrinks
// back: the guard enters and leaves without moving.
TEST_P(Resize, GrowingAndShrinkingTriggerMeetsAndLeaves) {
  GameObject* beam = Place("Beam", Vec3(0, 1, 0));
  beam->SetLayer(16);
  // The beam spans -0.5 to 0.5 in x, well short of the guard at 3.
  AddBox(beam, Vec3(1, 0.2f, 0.2f), true);
  AddBody(beam, false, true);
  EventRecorder* beamEvents = Record(beam);
  GameObject* guard = Place("Guard", Vec3(3, 1, 0));
  guard->AddComponent<CapsuleCollider>();
  // Both bodies are kinematic and neither moves, so only the changed shape can start or end the
  // pair.
  AddBody(guard, false, true);
  Step(3);
  EXPECT_EQ(beamEvents->Count("TriggerEnter"), 0);
  // With Size or Scale the beam now spans -4 to 4 about its middle and so covers the guard at 3.
  GetParam().resize(beam, 8);
  Step(2);
  EXPECT_EQ(beamEvents->Count("TriggerEnter", guard), 1);
  GetParam().resize(beam, 1);
  Step(2);
  EXPECT_EQ(beamEvents->Count("TriggerExit", guard), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Resize,
    ::testing::Values(ResizeCase{"Size",
                                 [](GameObject* z, float f) { z->GetComponent<BoxCollider>()->SetSize(Vec3(f, 0.2f, 0.2f)); }},
                      ResizeCase{"Scale", [](GameObject* z, float f) { z->transform()->SetLocalScale(Vec3(f, 1, 1)); }},
                      ResizeCase{"Center",
                                 [](GameObject* z, float f) {
                                   // Moves the box instead of growing it, using the factor only as
                                   // a switch: a centre of 2.8 puts it from 2.3 to 3.3, over the
                                   // guard, and 0 takes it back.
                                   z->GetComponent<BoxCollider>()->SetCenter(Vec3(f > 1 ? 2.8f : 0.f, 0, 0));
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ResizedBodyColliderRestsOnItsNewSize) {
  Floor();
  GameObject* crate = Box("Crate", Vec3(0, 0.5f, 0), Vec3(1));
  Rigidbody* body = AddBody(crate);
  Step(60);
  // Asleep first, so the test also shows that a new size wakes the body.
  ASSERT_TRUE(body->IsSleeping());
  // At a height of 3 about the same centre the box reaches from -1 to 2, one unit into the floor,
  // and has to be pushed up to 1.5.
  crate->GetComponent<BoxCollider>()->SetSize(Vec3(1, 3, 1));
  Step(60);
  EXPECT_NEAR(crate->transform()->position().y, 1.5f, 0.03f);
  // Now the underside hangs at 1.25, so the crate has to drop to its new rest height of 0.25.
  crate->GetComponent<BoxCollider>()->SetSize(Vec3(1, 0.5f, 1));
  Step(60);
  EXPECT_NEAR(crate->transform()->position().y, 0.25f, 0.03f);
}

// ---------------------------------------------------------------- contacts

TEST_F(PhysicsTest, CollisionCarriesContactsAndOtherSide) {
  GameObject* floor = Floor(Layers::NameToLayer("Ground"));
  GameObject* ball = Sphere("Ball", Vec3(0, 2, 0), 0.5f);
  AddBody(ball);
  struct Probe : Component {
    int enters = 0;
    Collision seen;
    void OnCollisionEnter(const Collision& c) override {
      ++enters;
      // The event arrives by reference, so a copy is kept to be examined after the steps.
      seen = c;
    }
  };
  auto* probe = ball->AddComponent<Probe>();
  Step(60);
  ASSERT_EQ(probe->enters, 1);
  EXPECT_EQ(probe->seen.gameObject, floor);
  // The floor has a collider but no body, so the other side's body is null while its object and
  // collider are set.
  EXPECT_EQ(probe->seen.rigidbody, nullptr);
  EXPECT_EQ(probe->seen.collider, floor->GetComponent<BoxCollider>());
  EXPECT_EQ(probe->seen.collider->gameObject()->layer(), Layers::NameToLayer("Ground"));
  EXPECT_GT(probe->seen.relativeVelocity.y, 4.f);  // the floor rushes up at the ball
  ASSERT_GE(probe->seen.contactCount(), 1);
  const ContactPoint& p = probe->seen.GetContact(0);
  EXPECT_NEAR(p.point.y, 0.f, 0.05f);
  // The normal points away from the other collider towards the one that hears the event, so for a
  // ball on a floor it is up.
  EXPECT_NEAR(p.normal.y, 1.f, 1e-3f);
  EXPECT_EQ(p.thisCollider, ball->GetComponent<SphereCollider>());
  EXPECT_EQ(p.otherCollider, floor->GetComponent<BoxCollider>());
}

// Ended pairs are kept for the next contact: one that begins again must start afresh.
TEST_F(PhysicsTest, ABallLandingAgainGetsAFreshEnterWithItsOwnContacts) {
  Floor(Layers::NameToLayer("Ground"));
  GameObject* ball = Sphere("Ball", Vec3(0, 2, 0), 0.5f);
  Rigidbody* body = AddBody(ball);
  struct Probe : Component {
    int enters = 0, exits = 0;
    // Each landing is stored whole, so the contacts of an earlier one can still be compared after
    // later ones.
    std::vector<Collision> landings;
    void OnCollisionEnter(const Collision& c) override {
      ++enters;
      landings.push_back(c);
    }
    void OnCollisionExit(const Collision&) override { ++exits; }
  };
  auto* probe = ball->AddComponent<Probe>();
  for (float x : {0.f, 3.f, -3.f}) {
    ball->transform()->SetPosition(Vec3(x, 2, 0));
    // Takes away what speed is left, so each drop starts at rest from the same height and hits
    // about equally hard.
    body->SetVelocity(Vec3(0));
    Step(60);
  }
  EXPECT_EQ(probe->enters, 3);
  // The first placement ends no contact, as the ball had not landed yet; only the moves to 3 and
  // -3 lift it off the floor.
  EXPECT_EQ(probe->exits, 2) << "lifted off twice, resting now";
  ASSERT_EQ(probe->landings.size(), 3u);
  const float xs[3] = {0, 3, -3};
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_GE(probe->landings[i].contactCount(), 1) << "landing " << i;
    // Each drop is at its own x, so a contact left over from the previous landing would be 3 or 6
    // units off.
    EXPECT_NEAR(probe->landings[i].GetContact(0).point.x, xs[i], 0.05f) << "landing " << i << " reports where it landed";
    EXPECT_GT(probe->landings[i].relativeVelocity.y, 4.f);
  }
  // Pairs that have ended are not counted, even though the ball landed three times.
  EXPECT_EQ(physics->contactPairCount(), 1u);
}

TEST_F(PhysicsTest, BouncinessAndFrictionPerCollider) {
  // The first value is friction and the second bounciness, so this floor is without friction and
  // gives full bounce.
  Floor()->GetComponent<BoxCollider>()->SetMaterial({0.f, 1.f});
  GameObject* bouncy = Sphere("Bouncy", Vec3(0, 2, 0), 0.5f);
  bouncy->GetComponent<SphereCollider>()->SetMaterial({0.f, 1.f});
  AddBody(bouncy);
  GameObject* dull = Sphere("Dull", Vec3(5, 2, 0), 0.5f);
  dull->GetComponent<SphereCollider>()->SetMaterial({0.f, 0.f});
  AddBody(dull);
  float highest = 0;
  Step(35);  // lands after about 0.45 s
  for (int i = 0; i < 40; ++i) {
    Step();
    // The top of the bounce can fall in any of these frames, so the highest position is kept
    // instead of reading one at a fixed time.
    highest = std::max(highest, bouncy->transform()->position().y);
  }
  // The centre falls from 2 to 0.5, so rising past 1.5 means getting back more than two thirds of
  // the drop.
  EXPECT_GT(highest, 1.5f);                                   // full bounce (1 and 1)
  EXPECT_LT(dull->transform()->position().y, 1.4f);           // half bounce (0 and 1) at most
  // Frictionless floor and ice: a slid crate keeps its speed.
  GameObject* crate = Box("Crate", Vec3(-5, 0.5f, 0), Vec3(1));
  crate->GetComponent<BoxCollider>()->SetMaterial({0.f, 0.f});
  Rigidbody* body = AddBody(crate);
  // Lets the crate settle on the floor before it is pushed.
  Step(10);
  body->SetVelocity(Vec3(2, 0, 0));
  // Half a second of sliding, about one unit, so the crate stays well away from the ball at x = 0
  // and only friction could slow it.
  Step(25);
  EXPECT_NEAR(body->velocity().x, 2.f, 0.05f);
}

}  // namespace
}  // namespace tiptoe::test
