#pragma once
// Guard kinds and states. The numbers are stored in level data.

namespace tiptoe {

/// Descriptive level data only: behaviour comes from the guard's class.
enum class EGuardType { PatrolGuard = 0, SleepGuard = 1, StandGuard = 2, ShoutGuard = 3 };

enum class EGuardState {
  Idle = 0,
  Move = 1,
  ReachTarget = 2,  ///< transient: setting it decides the next state at once
  Stand = 3,
  Vertigo = 4,
  Sleep = 5,
  Alert = 6,
  Dead = 7,  ///< final
};

}  // namespace tiptoe
