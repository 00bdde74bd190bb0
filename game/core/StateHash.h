#pragma once
// A fingerprint of what decides play, taken at the end of a run: the game
// state; every agent's and guard's place, turn and state; every object of the
// floor (props, beams, doors, coins) by place, turn and whether it is shown;
// coins, keys, progress and the other archive fields play changes. Clock time
// stamps stay out, so two runs of the same input print the same hash on any
// day, at any frame rate of the renderer and with any number of its threads.
#include <cstdint>
#include <string>

namespace tiptoe {

class StateHash {
 public:
  static uint64_t Compute();
  /// "state-hash 0f3a...": 16 hex digits, of the state now or of `hash`.
  static std::string Line();
  static std::string Line(uint64_t hash);
};

}  // namespace tiptoe
