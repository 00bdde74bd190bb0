// renderdemo [--night] [--heavy] [--window] [--frames N] [--size WxH] OUT.png
// Builds the demo level (DemoLevel.h), runs it N frames (60) at the game's
// frame time and writes the last frame offscreen to OUT.png. Needs a GL
// context without a display: SDL's offscreen driver or EGL surfaceless (Mesa).
// With --window it plays in a window instead (the agent follows mouse drags)
// until the window is closed or N frames (when given) have passed.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderSystem.h"
#include "tools/renderdemo/DemoLevel.h"

using namespace tiptoe;

int main(int argc, char** argv) {
  demo::DemoOptions options;
  int frames = -1, width = 540, height = 960;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--night") options.night = true;
    else if (a == "--heavy") options.heavy = true;
    else if (a == "--window") options.steer = true;
    else if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    else if (a == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &width, &height) == 2) {}
    else if (!a.starts_with("--") && out.empty()) out = a;
    else {
      std::fprintf(stderr, "usage: renderdemo [--night] [--heavy] [--window] [--frames N] [--size WxH] OUT.png\n");
      return 2;
    }
  }
  if (frames < 0 && !options.steer) frames = 60;
  if (out.empty()) {
    std::fprintf(stderr, "usage: renderdemo [--night] [--heavy] [--window] [--frames N] [--size WxH] OUT.png\n");
    return 2;
  }
  Layers::Load();
  DisplayOptions windowOptions;
  windowOptions.width = width, windowOptions.height = height;
  auto display = options.steer ? Display::OpenWindow(windowOptions) : Display::OpenOffscreen(width, height);
  if (!display) return 1;
  Log::Info("renderdemo: " + display->description());
  {
    World world;
    world.AddSystem<InputSystem>();
    world.AddSystem<PhysicsWorld>();
    world.AddSystem<RenderSystem>(display->CreateRenderBackend());
    demo::BuildDemoLevel(options);
    for (int f = 0; frames < 0 || f < frames; ++f) {
      if (!display->PumpEvents()) break;
      world.Tick(0.025f);
      display->Present();
    }
    if (!display->SaveScreenshot(out)) return 1;
  }
  Log::Info("renderdemo: wrote " + out);
  return 0;
}
