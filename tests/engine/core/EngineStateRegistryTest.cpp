// One reset for every kind of engine state: each case puts something into one
// cache or registry, sees it there, resets, and sees it gone.
#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Notifications.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

/// True while what the case put in is still there.
using StillThere = std::function<bool()>;

// A cache: the first load is kept (so its address cannot come back), and the
// state is still there while a new load hands out that same object.
template <class Load>
StillThere Cached(Load load) {
  // This load fills the cache and gives the object that later loads are compared with.
  auto first = load();
  // A load that fails reads as not there, so the test stops at its first check instead of passing
  // on two equal nulls.
  if (!first) return [] { return false; };
  // Asking is itself a load: after a reset it puts a new object into the cache, whose address
  // differs from the one still held here.
  return [first, load] { return load() == first; };
}

// Compares addresses without reading through the item.
template <class T>
bool Holds(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The least that can be registered; the case looks the class up by name and does not call it.
struct ProbeClass : NativeClass {
  NativeValue CallStatic(std::string_view, std::span<const NativeValue>) override { return {}; }
};

// Declared ahead because StateCase names the fixture in its function type, while the fixture takes
// StateCase as its parameter.
class EngineStateResetTest;

// A row of the table: fill puts one thing into the state under test and returns the question
// whether it is still there.
struct StateCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture; what they need comes
  // through the fixture.
  StillThere (*fill)(EngineStateResetTest& test);
};
// GoogleTest finds this by argument lookup and shows the name in its output instead of the bytes
// of the struct.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

// The using lines make these fixture members public, because the lambdas in the table are not
// members and could not reach protected ones.
class EngineStateResetTest : public EngineFixture, public ::testing::WithParamInterface<StateCase> {
 public:
  using EngineFixture::dataDir;
  using EngineFixture::Step;
  using EngineFixture::TouchDown;
};

// Cases that return a lambda of their own spell out StillThere as the return type, since otherwise
// the type would be the lambda's and the function pointer could not take it. Those that return
// Cached already have it.
const StateCase kCases[] = {
    {"templates", [](EngineStateResetTest&) { return Cached([] { return Templates::Load("Prefab/Props/Ball"); }); }},
    {"materials", [](EngineStateResetTest&) { return Cached([] { return Material::Load("Materials/Agent"); }); }},
    {"shaders", [](EngineStateResetTest&) { return Cached([] { return Shader::Find("Shaders/ConeOfSight"); }); }},
    {"textures",
     [](EngineStateResetTest&) {
       return Cached([] { return Texture::Load("Image/Icon/Trailing/Trailing_Dust"); });
     }},
    {"fonts, the default one included", [](EngineStateResetTest&) { return Cached([] { return Font::Default(); }); }},
    {"audio clips", [](EngineStateResetTest&) { return Cached([] { return AudioClip::Load("Audio/Clips/GainDiamond"); }); }},
    {"animator controllers", [](EngineStateResetTest&) { return Cached([] { return AnimatorController::Load("Anim/Door"); }); }},
    {"animation clips",
     [](EngineStateResetTest& test) {
       // The stream is a temporary that closes at the end of the statement, so the file is
       // complete before the first load.
       std::ofstream(test.dataDir() / "Nod.json")
           << R"({"loop": false, "length": 0.5, "curves": [{"path": "", "property": "rotation", "keys": [[0, 0, 0, 0]]}]})";
       // Copied, so that loads after the reset still look in the same folder.
       const std::filesystem::path folder = test.dataDir();
       return Cached([folder] {
         // Set inside the load because the load runs again later, after fill has returned; the
         // root must be in place each time.
         ScopedResourceRoot root(folder);
         return AnimationClip::Load("Nod");
       });
     }},
    {"primitive meshes", [](EngineStateResetTest&) { return Cached([] { return PrimitiveMeshes::Get("Box"); }); }},
    {"cameras",
     [](EngineStateResetTest&) -> StillThere {
       auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
       return [camera] { return Holds(Camera::allCameras(), camera); };
     }},
    {"lights",
     [](EngineStateResetTest&) -> StillThere {
       auto* light = GameObject::Create("Light")->AddComponent<Light>();
       return [light] { return Holds(Light::activeLights(), light); };
     }},
    {"input",
     [](EngineStateResetTest& test) -> StillThere {
       test.TouchDown(1, {10, 20});
       // The touch is counted after a frame has run, so the step has to come before the question.
       test.Step();
       return [] { return Input::touchCount() == 1; };
     }},
    {"the focused input field",
     [](EngineStateResetTest&) -> StillThere {
       auto* field = GameObject::Create("Field")->AddComponent<InputField>();
       field->Focus();
       return [field] { return field->isFocused(); };
     }},
    {"platform stand-ins",
     [](EngineStateResetTest&) -> StillThere {
       // Nothing to put in: the fixture's fixed clock is already in place, and the reset must take
       // it away.
       return [] { return Platform::Now().SecondsSinceEpoch() == kFixedNow.SecondsSinceEpoch(); };
     }},
    {"native classes",
     [](EngineStateResetTest&) -> StillThere {
       NativeBridge::RegisterClass("test.Probe", std::make_shared<ProbeClass>());
       return [] { return NativeBridge::FindClass("test.Probe") != nullptr; };
     }},
    {"notifications",
     [](EngineStateResetTest&) -> StillThere {
       RepeatingNotification n;
       n.id = 7;
       n.firstDelayMs = 1000;
       n.repeatMs = 86400000;
       Notifications::Current().ScheduleRepeating(n);
       // Desktop() may be null once the reset is done, so it is tested before the lookup.
       return [] { return Notifications::Desktop() && Notifications::Desktop()->Find(7) != nullptr; };
     }},
    {"render settings",
     [](EngineStateResetTest&) -> StillThere {
       // The value must differ from the default, or it would seem to survive the reset; 0.25 is
       // exact in binary, so == holds.
       RenderSettings::SetAmbientIntensity(0.25f);
       return [] { return RenderSettings::ambientIntensity() == 0.25f; };
     }},
};

TEST_P(EngineStateResetTest, OneResetEmptiesIt) {
  const StillThere stillThere = GetParam().fill(*this);
  // Needed for the last check to mean anything: a case that never filled its state would also read
  // as gone.
  ASSERT_TRUE(stillThere()) << "the case could not fill it";
  EngineStateRegistry::ResetAll();
  EXPECT_FALSE(stillThere());
}

// No name generator is given, so tests are numbered; the case names hold spaces and a comma, which
// GoogleTest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(Kinds, EngineStateResetTest, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace tiptoe::test
