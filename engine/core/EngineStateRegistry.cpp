/*
 * Holds one process-wide list of reset calls and walks it backwards.
 */
#include "engine/core/EngineStateRegistry.h"

#include <vector>

namespace tiptoe {
namespace {
std::vector<std::function<void()>>& Resets() {
  // Built on first use, so static initialisers elsewhere can sign up in whatever order they run.
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

bool EngineStateRegistry::Add(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void EngineStateRegistry::ResetAll() {
  auto& resets = Resets();
  for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace tiptoe
