#include "game/core/GameBoot.h"

#include "engine/core/World.h"
#include "game/core/ZK_GameEvent.h"

namespace tiptoe {

void GameBoot::Start(World&) {
  // The event bus exists before anything can send on it.
  ZK_GameEvent::instance();
}

}  // namespace tiptoe
