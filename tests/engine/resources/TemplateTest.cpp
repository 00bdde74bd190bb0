/*
 * Loads templates and scenes from the test fixtures and checks the objects that come out: nesting,
 * overrides, references, error reports and loading over frames. TestProbe is registered as a
 * component with one field for each kind of value under test, so the content can set it by name
 * and the tests can read it back. Most checks go through Templates::Instantiate, with a LogCapture
 * alive around the call when the messages matter. Scene loading is driven by Step, since its
 * progress moves on only as frames pass.
 */
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {

enum class ProbeMode { Slow = 0, Fast = 1 };

// Holds a number, a string, a color, a list, two kinds of reference and an enum, so one component
// covers the field readers these tests need.
class TestProbe : public Component {
  TIPTOE_COMPONENT(TestProbe)
 public:
  float speed = 0;
  std::string label;
  Color color;
  std::vector<Vec3> points;
  Ref<GameObject> target;
  Ref<TestProbe> probe;
  ProbeMode mode = ProbeMode::Slow;
  // Not registered below, so content cannot set it. It records whether target was already resolved
  // when Awake ran, which shows the order of field setting and Awake.
  bool awakeSawTarget = false;
  void Awake() override { awakeSawTarget = static_cast<bool>(target); }
};

// The strings are the keys used in content and in error messages such as "TestProbe.speed". The
// enum table repeats the values of ProbeMode by hand, so a change to one needs the same change in
// the other.
TIPTOE_REGISTER_COMPONENT(TestProbe, [](auto& t) {
  t.Field("speed", &TestProbe::speed);
  t.Field("label", &TestProbe::label);
  t.Field("color", &TestProbe::color);
  t.Field("points", &TestProbe::points);
  t.Field("target", &TestProbe::target);
  t.Field("probe", &TestProbe::probe);
  t.Enum("mode", &TestProbe::mode, {{"Slow", 0}, {"Fast", 1}});
})

namespace {

class TemplateTest : public EngineFixture {
 protected:
  // Points resource loading at the template fixtures for as long as the test object lives. As a
  // member it is built after the EngineFixture base and destroyed before it.
  ScopedResourceRoot root{std::filesystem::path(TIPTOE_TEST_FIXTURES) / "templates"};
};

TEST_F(TemplateTest, NestingOverridesAndReferences) {
  GameObject* room = Templates::Instantiate("Prefab/Room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->name(), "Room(Clone)");
  EXPECT_EQ(room->tag(), "Level");
  auto* probe = room->GetComponent<TestProbe>();
  EXPECT_EQ(probe->label, "room");
  // The expected channels are bytes divided by 255, so 128 becomes 128 / 255 and not 0.5.
  EXPECT_EQ(probe->color, Color(1, 128 / 255.f, 0, 128 / 255.f));
  ASSERT_EQ(probe->points.size(), 2u);
  EXPECT_EQ(probe->points[1], Vec3(1, 2, 3));
  EXPECT_EQ(probe->mode, ProbeMode::Fast);

  Transform* lampA = room->transform()->Find("LampA");
  Transform* lampB = room->transform()->Find("LampB");
  ASSERT_TRUE(lampA && lampB);
  EXPECT_EQ(lampA->localPosition(), Vec3(1, 0, 0)) << "instance pose replaces the template's";
  EXPECT_EQ(lampA->gameObject()->layer(), Layers::NameToLayer("Prop"));
  // Both references must lead to objects of this very instance, so pointers are compared and not
  // names.
  EXPECT_EQ(probe->target.Get(), lampA->Find("Bulb")->gameObject());
  EXPECT_EQ(probe->probe.Get(), lampB->gameObject()->GetComponent<TestProbe>());
  EXPECT_TRUE(probe->awakeSawTarget) << "fields are set before Awake";

  // The nested template's own references stay inside its instance.
  auto* lampAProbe = lampA->gameObject()->GetComponent<TestProbe>();
  EXPECT_EQ(lampAProbe->target.Get(), lampA->Find("Bulb")->gameObject());
  EXPECT_FLOAT_EQ(lampAProbe->speed, 1.5f);
  auto* bulbA = lampA->Find("Bulb")->gameObject()->GetComponent<TestProbe>();
  // The bulb points back at its own lamp while the lamp points at the bulb, so references have to
  // resolve in both directions between parent and child.
  EXPECT_EQ(bulbA->target.Get(), lampA->gameObject());

  // Overrides: a field, a reference resolved from the outer root, a disabled component.
  auto* bulbB = lampB->Find("Bulb")->gameObject()->GetComponent<TestProbe>();
  EXPECT_EQ(bulbB->label, "red bulb");
  // Without the override this would be lampB, by the pattern of bulbA; the override reaches across
  // to the sibling lamp.
  EXPECT_EQ(bulbB->target.Get(), lampA->gameObject());
  EXPECT_FALSE(lampB->gameObject()->GetComponent<TestProbe>()->enabled());
  EXPECT_EQ(bulbA->label, "bulb") << "the cached template is not changed by an override";

  Transform* off = room->transform()->Find("Off");
  EXPECT_FALSE(off->gameObject()->activeSelf());
  // Deep is checked through the hierarchy, because it is its parent Off that is switched off.
  EXPECT_FALSE(off->Find("Deep")->gameObject()->activeInHierarchy());
}

TEST_F(TemplateTest, InstantiateUnderParentUsesLocalPose) {
  GameObject* holder = GameObject::Create("holder");
  holder->transform()->SetPosition({0, 0, 10});
  GameObject* lamp = Templates::Instantiate("Prefab/Lamp", holder->transform());
  EXPECT_EQ(lamp->transform()->parent(), holder->transform());
  // The holder's 10 along z reaches the bulb two levels down, so the lamp's pose was taken as
  // relative to its new parent.
  EXPECT_NEAR(lamp->transform()->Find("Bulb")->position().z, 10, 1e-5);
  EXPECT_EQ(Templates::Load("Prefab/Lamp"), Templates::Load("Prefab/Lamp")) << "parsed once";
}

TEST_F(TemplateTest, ContentErrorsNameTheFileAndObject) {
  struct Case {
    const char* path;
    const char* fragment;
  } cases[] = {
      {"Prefab/Broken", "unknown component type \"NoSuchType\""},
      {"Prefab/Broken", "TestProbe has no field \"nope\""},
      {"Prefab/Self", "instances itself"},
      {"Prefab/Missing", "template not found: Prefab/Missing"},
      {"Prefab/Truncated", "Prefab/Truncated: not valid JSON"},
  };
  // Each case gets its own LogCapture, so a message from an earlier case cannot satisfy a later
  // one. The first two cases share a path, and clearing the cache makes the second start from a
  // fresh load.
  for (const auto& c : cases) {
    LogCapture log;
    Templates::ClearCache();
    EXPECT_EQ(Templates::Instantiate(c.path), nullptr) << c.path;
    EXPECT_TRUE(log.Contains(c.fragment)) << c.path << " should log " << c.fragment;
  }
  LogCapture log;
  // The loop has just failed on this template and the cache is not cleared here, so a failed load
  // must be reported again on the next attempt.
  Templates::Instantiate("Prefab/Truncated");
  EXPECT_TRUE(log.Contains("line 3")) << "the position of the fault is given";

  // A bad value is reported with the object and field, and the object still comes.
  LogCapture valueLog;
  GameObject* bad = Templates::Instantiate("Prefab/BadValue");
  ASSERT_NE(bad, nullptr);
  // The expected text runs from the template path through the object's name, already with its
  // clone suffix, to the component, the field and the cause.
  EXPECT_TRUE(valueLog.Contains("Prefab/BadValue: object \"BadValue(Clone)\": TestProbe.speed: expected a number"));
}

TEST_F(TemplateTest, UnknownFieldIsOnlyAWarningOutsideStrictMode) {
  // The same template gives null in ContentErrorsNameTheFileAndObject, where strict mode is left
  // as the fixture has it. With strict mode off its two faults become two warnings, and the
  // TestProbe is still attached.
  Templates::SetStrict(false);
  LogCapture log;
  GameObject* go = Templates::Instantiate("Prefab/Broken");
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 2u);
  EXPECT_NE(go->GetComponent<TestProbe>(), nullptr);
}

TEST_F(TemplateTest, SceneLoadsOverFramesAndReportsProgress) {
  auto op = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
  // Nothing loads inside the call itself: progress is 0 until the first Step, 0.5 after it, and
  // the scene exists after the second.
  EXPECT_EQ(op->progress(), 0);
  Step();
  EXPECT_FLOAT_EQ(op->progress(), 0.5f);
  EXPECT_FALSE(op->isDone());
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->succeeded());
  ASSERT_NE(op->scene(), nullptr);
  EXPECT_EQ(op->scene()->rootCount(), 2);
  EXPECT_NE(GameObject::Find("Lamp/Bulb"), nullptr) << "scene roots keep their names";
  EXPECT_NE(world->activeScene(), op->scene()) << "an additive load keeps the active scene";

  LogCapture log;
  auto missing = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
  Step();
  // A failed load also ends as done, so a caller waiting on isDone has to ask succeeded before it
  // uses the scene.
  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->succeeded());
  EXPECT_TRUE(log.Contains("scene \"Nowhere\" cannot be loaded"));
}

// A member bound straight from content keeps the rule of its setter: a value
// the setter would bend is an error naming the field, and the object still comes
// with the member at its default.
TEST_F(TemplateTest, BoundFieldsRefuseWhatTheirSettersWould) {
  struct Case {
    const char* component;
    const char* message;
  } cases[] = {
      {R"({"type": "ParticleSystem", "maxParticles": -5, "playOnAwake": true})", "maxParticles cannot be negative"},
      {R"({"type": "AudioSource", "volume": 2})", "volume must lie in 0..1"},
      {R"({"type": "SightConeRenderer", "range": -1})", "range must be more than 0"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // The component text is wrapped into a complete template in memory, so these cases need no
    // fixture file; the path given is used as the template's name.
    auto t = Templates::Parse("Prefab/Inline", std::string(R"({"name": "X", "components": [)") + c.component + "]}");
    ASSERT_NE(t, nullptr) << c.component;
    EXPECT_NE(Templates::Instantiate(*t), nullptr) << c.component;
    EXPECT_TRUE(log.Contains(c.message)) << c.component;
  }
}

}  // namespace
}  // namespace tiptoe::test
