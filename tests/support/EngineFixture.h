#pragma once
// A fresh world per test, with the outside world fixed: clock, device
// language, random seed, an empty temporary data folder and no input.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/EngineStateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace tiptoe::test {

/// 2026-03-14 10:30:00, a Saturday.
inline const LocalDateTime kFixedNow{2026, 3, 14, 10, 30, 0, 0};

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineStateRegistry::ResetAll();
    Platform::SetFixedTime(kFixedNow);
    Platform::SetDeviceLanguage(SystemLanguage::English);
    Platform::SetRandomSeed(12345);
    _dataDir = std::filesystem::temp_directory_path() /
               ("tiptoe-test-" + std::to_string(::getpid()) + "-" + std::to_string(++_counter));
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    Platform::SetDataDir(_dataDir);
    Screen::Set(1080, 1920, 0);
    Templates::SetStrict(true);
    world = std::make_unique<World>();
    world->AddSystem<InputSystem>();
  }

  void TearDown() override {
    world.reset();
    // Every engine cache and registry, back to its first state.
    EngineStateRegistry::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
  }

  /// Runs `frames` frames of `dt` seconds each.
  void Step(int frames = 1, float dt = 0.02f) {
    for (int i = 0; i < frames; ++i) world->Tick(dt);
  }

  // Scripted fingers: queued now, seen by the next frame.
  void TouchDown(int finger, Vec2 p) { Input::QueueTouchDown(finger, p); }
  void TouchMove(int finger, Vec2 p) { Input::QueueTouchMove(finger, p); }
  void TouchUp(int finger, Vec2 p) { Input::QueueTouchUp(finger, p); }

  const std::filesystem::path& dataDir() const { return _dataDir; }

  std::unique_ptr<World> world;

 private:
  std::filesystem::path _dataDir;
  static inline int _counter = 0;
};

/// Points the resource root at a folder for the test's lifetime.
class ScopedResourceRoot {
 public:
  explicit ScopedResourceRoot(const std::filesystem::path& root) : _previous(Resources::Root()) {
    Resources::SetRoot(root);
  }
  ~ScopedResourceRoot() { Resources::SetRoot(_previous); }

 private:
  std::filesystem::path _previous;
};

}  // namespace tiptoe::test
