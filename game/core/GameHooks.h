#pragma once
// Calls from one game system into another that is built and shipped on its own
// schedule (screens, progression, services, audio). The caller goes through a
// slot here; the provider fills the slot when it starts. An empty slot does
// nothing, so a system can run (and be tested) before its neighbours exist.
// Once caller and provider both exist, prefer a direct call and drop the slot.
//
// Add a slot next to the others of its provider, named after the operation:
//   std::function<void()> refreshShowMoneyText;   // UI coordinator
// and call it with CallHook(GameHooks::Get().refreshShowMoneyText).
#include <functional>
#include <utility>

namespace tiptoe {

struct GameHooks {
  // ---- UI coordinator and screens ----
  // ---- progression (skins, trails, rewards, sign-in, tasks, guide) ----
  // ---- services (ads, native bridge, analytics, notifications) ----
  // ---- audio ----

  /// The process-wide slots; reset (emptied) by SingletonRegistry::ResetAll.
  static GameHooks& Get();
};

/// Calls `hook` when a provider filled it; returns the provider's answer or `fallback`.
template <class R, class... P, class... A>
R CallHookOr(const std::function<R(P...)>& hook, R fallback, A&&... args) {
  return hook ? hook(std::forward<A>(args)...) : fallback;
}

template <class... P, class... A>
void CallHook(const std::function<void(P...)>& hook, A&&... args) {
  if (hook) hook(std::forward<A>(args)...);
}

}  // namespace tiptoe
