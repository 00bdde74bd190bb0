/*
 * Keeps two process-wide lists of reset callbacks: ResetAll empties the first and runs it, then
 * runs the second, which stays for the next reset.
 */
#include "game/core/SingletonRegistry.h"

#include <vector>

namespace tiptoe {
namespace {
std::vector<std::function<void()>>& Once() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
std::vector<std::function<void()>>& Permanent() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void SingletonRegistry::Add(std::function<void()> reset) { Once().push_back(std::move(reset)); }
void SingletonRegistry::AddPermanent(std::function<void()> reset) { Permanent().push_back(std::move(reset)); }

void SingletonRegistry::ResetAll() {
  // Newest first, so a singleton made by another's constructor goes before it.
  std::vector<std::function<void()>> resets;
  // Swapped out before running, so a callback that signs up again lands in the fresh list without
  // disturbing this loop.
  resets.swap(Once());
  for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
  for (auto& reset : Permanent()) reset();
}

}  // namespace tiptoe
