#pragma once
// The engine fixture plus a clean slate of the game's singletons and static
// registries before and after every test.
#include "game/core/SingletonRegistry.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {

class GameFixture : public EngineFixture {
 protected:
  void SetUp() override {
    SingletonRegistry::ResetAll();
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    SingletonRegistry::ResetAll();
  }
};

}  // namespace tiptoe::test
