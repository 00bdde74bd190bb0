#include "game/core/GameScreens.h"

#include "engine/core/Log.h"
#include "game/core/NoScreens.h"
#include "game/core/SingletonRegistry.h"

namespace tiptoe {
namespace {

GameScreens*& Registered() {
  static GameScreens* screens = []() -> GameScreens* {
    // The coordinator is a singleton a reset deletes: forget it with it.
    SingletonRegistry::AddPermanent([] { Registered() = nullptr; });
    return nullptr;
  }();
  return screens;
}

}  // namespace

GameScreens& GameScreens::Get() {
  GameScreens* screens = Registered();
  if (screens) return *screens;
  Log::Error("GameScreens: no screens were registered at start-up (GameBoot::Start registers them); the call reaches none");
  return NoScreens::Shared();
}

void GameScreens::Register(GameScreens& screens) { Registered() = &screens; }

}  // namespace tiptoe
