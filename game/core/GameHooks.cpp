/*
 * Holds the one set of slots, built on first use together with its reset.
 */
#include "game/core/GameHooks.h"

#include "game/core/SingletonRegistry.h"

namespace tiptoe {

GameHooks& GameHooks::Get() {
  static GameHooks hooks = [] {
    SingletonRegistry::AddPermanent([] { hooks = GameHooks{}; });
    return GameHooks{};
  }();
  return hooks;
}

}  // namespace tiptoe
