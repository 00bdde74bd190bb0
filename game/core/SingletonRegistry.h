#pragma once
// Every singleton and static registry of the game signs up here when it comes
// into being, so one call can return the whole process to its first state
// between tests.
#include <functional>

namespace tiptoe {

class SingletonRegistry {
 public:
  /// Runs `reset` on the next ResetAll (then forgets it; it signs up again when re-created).
  static void Add(std::function<void()> reset);
  /// Like Add, but kept across resets (static tables that are refilled, not re-created).
  static void AddPermanent(std::function<void()> reset);
  /// Resets every singleton: plain ones are deleted, scene ones forgotten.
  static void ResetAll();
};

}  // namespace tiptoe
