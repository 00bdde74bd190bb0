#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, its
// events fed into the engine's input queue (mouse as the finger).
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

namespace tiptoe {

class DesktopWindow {
 public:
  ~DesktopWindow();
  bool Open(int width, int height, const char* title, std::string& error);
  /// Feeds input; false once the user closed the window.
  bool PumpEvents();
  /// Seconds since the last call, clamped to a quarter second (a stalled
  /// window must not fast-forward the game).
  float FrameSeconds();
  /// Shows the frame and waits out the rest of the frame at `targetFps` (none when <= 0).
  void Present(int targetFps);

 private:
  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
  uint64_t _lastCounter = 0;
  uint64_t _frameStart = 0;
};

}  // namespace tiptoe
