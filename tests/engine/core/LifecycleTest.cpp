// The documented order of component callbacks, checked with a component that
// records every call it receives.
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

// Calls in the order they came, shared by the recording components; tests clear it to look at one
// stretch at a time.
std::vector<std::string> gCalls;

// Writes tag and callback name, so calls from several objects can be told apart in one list.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "r") : _tag(std::move(tag)) {}
  void Awake() override { gCalls.push_back(_tag + ".Awake"); }
  void OnEnable() override { gCalls.push_back(_tag + ".OnEnable"); }
  void Start() override { gCalls.push_back(_tag + ".Start"); }
  void Update() override { gCalls.push_back(_tag + ".Update"); }
  void FixedUpdate() override { gCalls.push_back(_tag + ".FixedUpdate"); }
  void LateUpdate() override { gCalls.push_back(_tag + ".LateUpdate"); }
  void OnDisable() override { gCalls.push_back(_tag + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(_tag + ".OnDestroy"); }
  std::string _tag;
};

// Notes Update alone, which leaves one entry per component and frame to compare orders with.
class Ordered : public Component {
 public:
  Ordered(std::string tag, int order) : _tag(std::move(tag)), _order(order) {}
  void Update() override { gCalls.push_back(_tag); }
  int ExecutionOrder() const override { return _order; }
  std::string _tag;
  int _order;
};

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Cleared for each test, since the list is global and would still hold calls from the test
    // before.
    gCalls.clear();
  }
};

TEST_F(LifecycleTest, FullLifeOfOneComponent) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  // Both calls run inside AddComponent on an active object; Start waits for the first frame.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  gCalls.clear();
  Step();  // one 0.02 s frame holds exactly one fixed step
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  gCalls.clear();
  Destroy(go);
  // OnDisable comes at once, while OnDestroy waits for the frame. Until then the object may still
  // be read, as the next check does.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable"}));
  EXPECT_FALSE(go->activeInHierarchy());
  Step();
  // The frame adds OnDestroy and nothing else: no update call reaches a component after its object
  // is destroyed.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

// The child awakes inside the spawner's Update, yet Start and the updates wait a frame, even
// LateUpdate, which would still have been to come in this one.
TEST_F(LifecycleTest, ObjectCreatedDuringUpdateActsFromTheNextFrame) {
  class Spawner : public Component {
   public:
    void Update() override {
      if (!_done) GameObject::Create("child")->AddComponent<Recorder>("c");
      // Spawns once; a second child would add calls to the next frame's list.
      _done = true;
    }
    bool _done = false;
  };
  GameObject::Create("spawner")->AddComponent<Spawner>();
  Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  gCalls.clear();
  Step(1, 0.01f);  // no fixed step this frame
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationCascadesAndReactivationDoesNotAwakeAgain) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent->transform());
  parent->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  gCalls.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag stays set, which is why it comes back with its parent below.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(gCalls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
  gCalls.clear();
  Step(1, 0.01f);
  EXPECT_TRUE(gCalls.empty()) << "inactive objects get no per-frame calls";
  parent->SetActive(true);
  // Parent before child, as with OnDisable, and no second Awake.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

// Adding a component to an inactive object calls nothing; Awake is put off until the object is
// first switched on.
TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  EXPECT_TRUE(gCalls.empty());
  go->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentStillAwakesButIsNotEnabled) {
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  // No OnDisable is recorded for this, since the component was never enabled in the first place.
  r->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake"}));
  r->SetEnabled(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

// Lower numbers run first, and the two with order 0 keep the order in which they were added.
// "late" is added first, so plain adding order would fail the check.
TEST_F(LifecycleTest, ExecutionOrderThenEnableOrder) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Ordered>("late", 100);
  go->AddComponent<Ordered>("first", -5);
  go->AddComponent<Ordered>("second", 0);
  go->AddComponent<Ordered>("third", 0);
  Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"first", "second", "third", "late"}));
}

TEST_F(LifecycleTest, ComponentDisablingItselfInUpdateStopsAtOnce) {
  class SelfStop : public Component {
   public:
    void Update() override {
      ++_count;
      SetEnabled(false);
    }
    int _count = 0;
  };
  auto* s = GameObject::Create("A")->AddComponent<SelfStop>();
  // Three frames but one count: the two later ones no longer reach the component.
  Step(3);
  EXPECT_EQ(s->_count, 1);
}

TEST_F(LifecycleTest, SafeReferencesReadNoneOnlyAfterTheDestroy) {
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  Ref<GameObject> goRef(go);
  Ref<Recorder> compRef(r);
  // A reference to the derived type converts to one of the base type and must also read none once
  // the object is gone.
  Ref<Component> baseRef = compRef;
  Destroy(go);
  EXPECT_TRUE(goRef) << "destroy is deferred to the end of the frame";
  Step();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(baseRef);
  EXPECT_EQ(compRef.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  Ref<Recorder> ref(r);
  Destroy(r);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  // With the recorder gone, one component is left on the object.
  EXPECT_EQ(go->components().size(), 1u);  // the transform stays
}

TEST_F(LifecycleTest, DelayedDestroy) {
  GameObject* go = GameObject::Create("A");
  Ref<GameObject> ref(go);
  Destroy(go, 0.1f);
  // 4 * 0.02 = 0.08 s is short of the 0.1 s delay; the fifth frame reaches it. Unlike a plain
  // Destroy, the object stays active while it waits.
  Step(4);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(go->activeInHierarchy());
  Step(1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveUnloadingTheirScene) {
  GameObject* keep = GameObject::Create("Keep");
  DontDestroyOnLoad(keep);
  Ref<GameObject> keepRef(keep);
  Ref<GameObject> goneRef(GameObject::Create("Gone"));
  // No frame is stepped afterwards, so the objects must be gone by the time this returns.
  world->UnloadAllButPersistent();
  EXPECT_TRUE(keepRef);
  EXPECT_FALSE(goneRef);
  EXPECT_TRUE(keep->scene()->isPersistent());
}

TEST_F(LifecycleTest, MessagesReachTheNamedObject) {
  class Receiver : public Component {
   public:
    void Awake() override {
      // Registered in Awake, which AddComponent runs at once, so the message below arrives without
      // a frame in between.
      RegisterMessage("OnAdComplete", [this](const std::string& arg) { _got = arg; });
    }
    std::string _got;
  };
  auto* r = GameObject::Create("ZK_AD_Interface")->AddComponent<Receiver>();
  EXPECT_TRUE(world->SendMessage("ZK_AD_Interface", "OnAdComplete", "{\"adSite\":\"x\"}"));
  EXPECT_EQ(r->_got, "{\"adSite\":\"x\"}");
  LogCapture log;
  // Two ways to fail, an unknown object and an unknown message; each returns false and logs one
  // error.
  EXPECT_FALSE(world->SendMessage("Nobody", "OnAdComplete", ""));
  EXPECT_FALSE(world->SendMessage("ZK_AD_Interface", "Unknown", ""));
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace tiptoe::test
