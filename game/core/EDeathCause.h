#pragma once
// What ended a failed run. The game remembers it from the moment of the catch
// so the failure card can name it: a laser or a fall is not "spotted".
namespace tiptoe {

enum class EDeathCause {
  Spotted,       // a patrol guard's cone of sight
  WokenSleeper,  // a sleeping guard woke up beside the agent
  Laser,
  PowerGrid,
  TrapDoor,      // fell through an open trap door
  Fall,          // fell off an edge or out of the floor
};

/// The text table row of the failure card's caption for `cause`.
int DeathCauseTextID(EDeathCause cause);

}  // namespace tiptoe
