#pragma once
// The desktop game's window: a Display window (540 x 960 points by default,
// resizable, portrait) whose frames the world's renderer draws. The mouse
// plays the finger: the display feeds its events into the engine's input
// queue. Closing the window asks the loop to stop. Minimising it is the
// desktop's "application paused" (restoring it, "resumed"); while the program
// runs, reminders of the desktop notification stand-in that fall due are shown.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Display.h"

namespace tiptoe {

class RenderBackend;
class World;

class DesktopWindow {
 public:
  /// Opens the window; false with `error` set when none can be made.
  bool Open(int width, int height, std::string& error);
  /// A renderer backend drawing into the window, for the world's RenderSystem.
  std::unique_ptr<RenderBackend> CreateRenderBackend() { return _display->CreateRenderBackend(); }
  /// Feeds input, reports a pause or resume to the world, shows due reminders;
  /// false once the user closed the window.
  bool PumpEvents();
  /// Seconds the last frame took, clamped to a quarter second (a stalled
  /// window must not fast-forward the game).
  float FrameSeconds() const { return _frameSeconds; }
  /// Shows the frame and waits out the rest of it at the game's target frame rate.
  void Present();
  /// One frame of the window loop: events, the world's tick at the measured
  /// frame time, the shown frame. False, without a tick, once the window was closed.
  bool RunFrame(World& world);
  /// Runs frames until the window is closed, or `frames` ran when that is 0
  /// or more; returns the number of frames run.
  int Run(World& world, int frames);
  /// The display under the window (frame size, frame cap).
  Display& display() { return *_display; }
  /// Writes the last frame to a PNG; false (logged) when it cannot.
  bool SaveScreenshot(const std::string& path) { return _display && _display->SaveScreenshot(path); }

 private:
  std::unique_ptr<Display> _display;
  float _frameSeconds = 1.f / 40;
  bool _minimized = false;
  uint32_t _lastReminderCheck = 0;
};

}  // namespace tiptoe
