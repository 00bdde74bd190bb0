/*
 * Drives the windowed game one frame at a time: events are pumped, the world ticks by the time the
 * previous frame took, and presenting the result measures the time for the next tick. A closed
 * window stops the loop before another tick. Open must succeed before anything is presented,
 * because Present uses the display unchecked.
 */
#include "app/DesktopWindow.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/core/World.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderBackend.h"

namespace tiptoe {

bool DesktopWindow::Open(int width, int height, std::string& error) {
  DisplayOptions options;
  options.width = width;
  options.height = height;
  _display = Display::OpenWindow(options);
  if (!_display) {
    error = "no OpenGL 3.3 or OpenGL ES 3.0 window could be made (see the log above)";
    return false;
  }
  return true;
}

bool DesktopWindow::PumpEvents() {
  if (!_display || !_display->PumpEvents()) return false;
  // The display keeps its window to itself; it is the current GL window.
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
    const bool minimized = (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    // The flag changes only when a world can be told, so a change seen earlier is still reported
    // by a later pump.
    if (minimized != _minimized && World::Exists()) {
      _minimized = minimized;
      World::Current().SendApplicationPause(minimized);
    }
  }
  const uint32_t now = SDL_GetTicks();
  // Unsigned subtraction survives the counter's wrap: 500 minus 4294966796 gives 1000.
  if (now - _lastReminderCheck >= 1000) {
    _lastReminderCheck = now;
    if (DesktopNotifications* reminders = Notifications::Desktop()) reminders->ShowDue(Platform::Now());
  }
  return true;
}

void DesktopWindow::Present() {
  const double seconds = _display->Present();
  // The 1 ms floor keeps the next tick's time above zero.
  _frameSeconds = static_cast<float>(std::clamp(seconds, 0.001, 0.25));
}

bool DesktopWindow::RunFrame(World& world) {
  if (!PumpEvents()) return false;
  world.Tick(FrameSeconds());
  Present();
  return true;
}

int DesktopWindow::Run(World& world, int frames) {
  int frame = 0;
  while ((frames < 0 || frame < frames) && RunFrame(world)) ++frame;
  return frame;
}

}  // namespace tiptoe
