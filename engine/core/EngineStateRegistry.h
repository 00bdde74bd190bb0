#pragma once
// Every cache and registry of the engine that lives in a static (parsed
// templates, materials, shaders, textures, fonts and the default font, audio
// clips, animation clips and animator controllers, primitive meshes, cameras,
// lights, render settings, input and the focused input field, platform
// stand-ins, native classes, notifications) signs up here with the call that
// empties it, so one call returns the whole engine to its first state:
// between tests, and before a process exits under a leak checker.
//
// Left out on purpose: lists that live objects keep of themselves and leave
// when they go (renderers, audio clips alive, log captures; emptying them
// under live objects would break their bookkeeping), counters that must never
// hand out an id twice (object, material and GPU ids, transform versions,
// interned property names), what is built once from code and never changes
// (the white texture, the fallback shader, the component types, the FreeType
// library), and run-wide settings chosen once at start (the content root and
// the layer names read from it, log echo, forced OpenGL ES, strict templates),
// which fixtures set for themselves.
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
