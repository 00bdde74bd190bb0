#pragma once
// Every cache and registry of the engine that lives in a static (parsed
// templates, materials, shaders, textures, fonts, audio and animation clips,
// render settings, input, platform stand-ins) signs up here with the call
// that empties it, so one call returns the whole engine to its first state:
// between tests, and before a process exits under a leak checker.
#include <functional>

namespace tiptoe {

class EngineStateRegistry {
 public:
  /// Adds `reset` to every later ResetAll. Returns true, so a static can sign
  /// up from its own initialiser: `const bool kReset = EngineStateRegistry::Add(...)`.
  static bool Add(std::function<void()> reset);
  /// Runs every reset, newest first (a cache filled from another empties before it).
  static void ResetAll();
};

}  // namespace tiptoe
