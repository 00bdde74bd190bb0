#pragma once
// The engine fixture plus a clean slate of the game's singletons and static
// registries before and after every test. The game logic runs without
// screens unless a test boots them or stands in for them.
#include "game/core/NoScreens.h"
#include "game/core/SingletonRegistry.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {

class GameFixture : public EngineFixture {
 protected:
  void SetUp() override {
    SingletonRegistry::ResetAll();
    EngineFixture::SetUp();
    GameScreens::Register(NoScreens::Shared());
  }
  void TearDown() override {
    EngineFixture::TearDown();
    SingletonRegistry::ResetAll();
  }
};

}  // namespace tiptoe::test
