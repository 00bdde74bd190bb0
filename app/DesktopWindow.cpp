#include "app/DesktopWindow.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <stb_image.h>

#include "app/WindowSettings.h"
#include "engine/core/World.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderBackend.h"
#include "engine/resources/Resources.h"

namespace tiptoe {
namespace {

/// True when some part of the window's title bar lies on a screen now
/// attached (a placement remembered from a screen since unplugged does not).
bool Reachable(const WindowPlacement& p) {
  const SDL_Rect bar{p.x, p.y, p.width, 32};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect screen, both;
    if (SDL_GetDisplayBounds(i, &screen) == 0 && SDL_IntersectRect(&bar, &screen, &both)) return true;
  }
  return false;
}

/// The program's icon on the window (the task bar, the window switcher).
void SetIcon(SDL_Window* window) {
  const auto file = Resources::FilePath("Image/Icon/App/Tiptoe", ".png");
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = file ? stbi_load(file->string().c_str(), &w, &h, &channels, 4) : nullptr;
  if (!pixels) return;  // a window without an icon is no failure
  if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  stbi_image_free(pixels);
}

}  // namespace

bool DesktopWindow::Open(int width, int height, std::string& error, bool remember) {
  DisplayOptions options;
  options.width = width;
  options.height = height;
  _remember = remember;
  std::optional<WindowPlacement> last = remember ? WindowSettings::Load(Platform::DataDir()) : std::nullopt;
  if (last) {
    options.width = last->width;
    options.height = last->height;
  }
  _display = Display::OpenWindow(options);
  if (!_display) {
    error = "no OpenGL 3.3 or OpenGL ES 3.0 window could be made (see the log above)";
    return false;
  }
  SetIcon(SDL_GL_GetCurrentWindow());
  // The place is set once the screens are known (SDL's video is up only now).
  if (last && Reachable(*last)) SDL_SetWindowPosition(SDL_GL_GetCurrentWindow(), last->x, last->y);
  return true;
}

void DesktopWindow::OnAppEvent(AppEvent event) {
  switch (event) {
    case AppEvent::EnterBackground: _appBackground = true; break;
    case AppEvent::EnterForeground: _appBackground = false; break;
    case AppEvent::Terminating:
      // The system ends the program as soon as this returns: no frame follows.
      Close();
      break;
    case AppEvent::LowMemory:
      if (World::Exists()) World::Current().SendLowMemory();
      break;
  }
  UpdatePause();
}

void DesktopWindow::UpdatePause() {
  const bool paused = _minimized || _appBackground;
  if (paused == _paused || !World::Exists()) return;
  _paused = paused;
  World::Current().SendApplicationPause(paused);
  // The time spent away is no frame time.
  if (!paused) _display->RestartFrameClock();
}

bool DesktopWindow::PumpEvents() {
  if (!_display || _ended) return false;
  const bool open = _display->PumpEvents();
  for (AppEvent e : _display->TakeAppEvents()) OnAppEvent(e);
  if (!open || _ended) return false;
  // The display keeps its window to itself; it is the current GL window.
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
    _minimized = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
    UpdatePause();
  }
  const uint32_t now = SDL_GetTicks();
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

void DesktopWindow::Close() {
  if (_ended) return;
  _ended = true;
  if (World::Exists()) World::Current().SendApplicationQuit();
  WindowPlacement placement;
  if (_remember && _display && _display->GetPlacement(placement)) WindowSettings::Save(Platform::DataDir(), placement);
}

bool DesktopWindow::RunFrame(World& world) {
  if (!PumpEvents()) {
    Close();
    return false;
  }
  if (_paused) {
    // Nothing to draw into on a phone now: look for the event that brings it
    // back a few times a second. (A sleep, not SDL_WaitEventTimeout: that
    // leaves SDL's poll marker in the queue, and the next poll would stop
    // short of an event pushed meanwhile.)
    SDL_Delay(50);
    return true;
  }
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
