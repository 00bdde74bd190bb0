#pragma once
// The game's side of the composition root: what the program does once the
// world exists, and the fixed frame-time default of headless runs.
namespace tiptoe {

class World;

class GameBoot {
 public:
  /// Frame time of headless runs when none is given (40 frames per second).
  static constexpr float kDefaultHeadlessDt = 0.025f;
  /// Creates the persistent managers the first scene would hold.
  static void Start(World& world);
};

}  // namespace tiptoe
