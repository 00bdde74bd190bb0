#pragma once
// States of an agent controller, and the side from which it entered the exit.
namespace tiptoe {

enum class ECharacterState {
  None = 0,
  Spawn = 1,    ///< transient: picks the movement coefficient, then Idle
  Idle = 2,     ///< standing at the spawn point, pressed to the ground
  Playing = 3,  ///< steered by the player
  Passing = 4,  ///< at the exit, playing the pass animation
  Dead = 5,     ///< caught; frozen
};

/// Named after the exit trigger the agent touched: "Forward", "Right", "Left".
enum class EendGameDir { forward = 0, right = 1, left = 2 };

}  // namespace tiptoe
