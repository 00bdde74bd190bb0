/*
 * Keeps a process-wide table of native classes by qualified name, plus the object that stands for
 * the game's host. Each lookup, registration and removal first makes sure the built-in desktop
 * class has been added, and the host object is likewise made on first request. Reset empties both,
 * so the next use builds them afresh.
 */
#include "engine/platform/NativeBridge.h"

#include <map>

#include "engine/core/EngineStateRegistry.h"
#include "engine/platform/DesktopNativeSdk.h"

namespace tiptoe {
namespace {

/// The desktop's host object: it has no methods of its own, it only stands for
/// "the game's window" when a native object wants a context.
class DesktopActivity : public NativeObject {
 public:
  NativeValue Call(std::string_view method, std::span<const NativeValue>) override {
    throw NativeError("the desktop activity has no method " + std::string(method));
  }
};

struct Registry {
  std::map<std::string, std::shared_ptr<NativeClass>, std::less<>> classes;
  NativeRef activity;
  bool builtInsAdded = false;
};

Registry& R() {
  static Registry registry;
  return registry;
}

void AddBuiltIns(Registry& r) {
  // The flag decides, not the map's content, so a built-in class that was unregistered stays gone
  // until Reset.
  if (r.builtInsAdded) return;
  r.builtInsAdded = true;
  r.classes.emplace(std::string(DesktopNativeSdk::kClassName), std::make_shared<DesktopNativeSdk>());
}

}  // namespace

// The caller shares ownership, so a class it found outlives a later UnregisterClass or Reset.
std::shared_ptr<NativeClass> NativeBridge::FindClass(std::string_view qualifiedName) {
  Registry& r = R();
  AddBuiltIns(r);
  auto it = r.classes.find(qualifiedName);
  return it == r.classes.end() ? nullptr : it->second;
}

void NativeBridge::RegisterClass(std::string qualifiedName, std::shared_ptr<NativeClass> cls) {
  Registry& r = R();
  AddBuiltIns(r);
  r.classes[std::move(qualifiedName)] = std::move(cls);
}

void NativeBridge::UnregisterClass(std::string_view qualifiedName) {
  Registry& r = R();
  AddBuiltIns(r);
  if (auto it = r.classes.find(qualifiedName); it != r.classes.end()) r.classes.erase(it);
}

NativeRef NativeBridge::CurrentActivity() {
  Registry& r = R();
  // Setting an empty activity therefore brings a new desktop one here.
  if (!r.activity) r.activity = std::make_shared<DesktopActivity>();
  return r.activity;
}

void NativeBridge::SetCurrentActivity(NativeRef activity) { R().activity = std::move(activity); }

void NativeBridge::Reset() {
  Registry& r = R();
  r.classes.clear();
  r.builtInsAdded = false;
  r.activity.reset();
}
namespace {
const bool kStateReset = EngineStateRegistry::Add(&NativeBridge::Reset);
}  // namespace

}  // namespace tiptoe
