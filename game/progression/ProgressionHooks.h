#pragma once
// Fills the hook slots through which the game loop, the level catalogue, the
// floor and the agents reach the progression systems (start-up order, the
// try-out's end, the chest-room count, rewards, tasks, skins by Uid, trail set-up).
namespace tiptoe {

/// Called once the game object exists, before anything calls through the slots.
void ProvideProgressionHooks();

}  // namespace tiptoe
