// libFuzzer target for templates: any text is parsed as a template and, when
// it parses, built into a live object tree through the real component
// registry (every engine and game component), played for a few frames and
// destroyed. Bad content must cost an error line, never a crash, a hang or an
// out-of-bounds access.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Template.h"

namespace {

std::unique_ptr<tiptoe::World> gWorld;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace tiptoe;
  Log::SetEcho(false);
  Platform::SetRandomSeed(1);
  Layers::Load();
  Templates::SetStrict(false);
  gWorld = std::make_unique<World>();
  gWorld->AddSystem<InputSystem>();
  gWorld->AddSystem<PhysicsWorld>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tiptoe;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = Templates::Parse("Fuzz/Input", text);
  if (!parsed) return 0;
  if (GameObject* go = Templates::Instantiate(*parsed)) {
    for (int i = 0; i < 3; ++i) gWorld->Tick(0.025f);
    gWorld->DestroyImmediate(go);
  }
  gWorld->Tick(0.025f);
  return 0;
}
