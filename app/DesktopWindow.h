#pragma once
// The desktop game's window: a Display window (540 x 960 points by default,
// resizable, portrait) whose frames the world's renderer draws. The mouse
// plays the finger, touches play fingers of their own, the arrow keys and
// WASD a finger held at the screen's centre; the display feeds them into the
// engine's input queue. Closing the window asks the loop to stop.
//
// The application's life cycle, the same on a desktop and a phone: it is in
// the background while the window is minimised or after the system's
// "will enter background" until its "did enter foreground". Going there the
// world hears OnApplicationPause(true) (the game saves, the daily reminder is
// scheduled) and the game stops: no ticks, no drawing, the loop only waits
// for events; coming back it hears OnApplicationPause(false) and goes on
// where it stopped. "Terminating" and the window's close send
// OnApplicationQuit; "low memory" sends OnLowMemory. While the program runs,
// reminders of the desktop notification stand-in that fall due are shown.
//
// With a remembered placement the window opens where and as large as it was
// when the last run ended (WindowSettings, in the data folder).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Display.h"

namespace tiptoe {

class RenderBackend;
class World;

class DesktopWindow {
 public:
  /// Opens the window; false with `error` set when none can be made. With
  /// `remember` the last run's placement (if any) wins over the size given,
  /// and this run's is stored when the loop ends.
  bool Open(int width, int height, std::string& error, bool remember = false);
  /// A renderer backend drawing into the window, for the world's RenderSystem.
  std::unique_ptr<RenderBackend> CreateRenderBackend() { return _display->CreateRenderBackend(); }
  /// Feeds input, carries out life-cycle events, shows due reminders; false
  /// once the user closed the window or the system is ending the program.
  bool PumpEvents();
  /// Seconds the last frame took, clamped to a quarter second (a stalled
  /// window must not fast-forward the game).
  float FrameSeconds() const { return _frameSeconds; }
  /// Shows the frame and waits out the rest of it at the game's target frame rate.
  void Present();
  /// One frame of the window loop: events, the world's tick at the measured
  /// frame time, the shown frame (in the background: events only, and a
  /// short wait for more). False, without a tick, once the loop has ended.
  bool RunFrame(World& world);
  /// Runs frames until the window is closed, or `frames` ran when that is 0
  /// or more; returns the number of frames run.
  int Run(World& world, int frames);
  /// Ends the run, once: the quit message, and the placement stored when
  /// remembered. Closing the window does this itself; after it no frame runs.
  void Close();
  /// True while the application is in the background (see above).
  bool inBackground() const { return _paused; }
  /// The display under the window (frame size, frame cap).
  Display& display() { return *_display; }
  /// Writes the last frame to a PNG; false (logged) when it cannot.
  bool SaveScreenshot(const std::string& path) { return _display && _display->SaveScreenshot(path); }

 private:
  void OnAppEvent(AppEvent event);
  /// Sends the pause or resume when the background state changed.
  void UpdatePause();

  std::unique_ptr<Display> _display;
  float _frameSeconds = 1.f / 40;
  bool _minimized = false;
  bool _appBackground = false;
  bool _paused = false;
  bool _ended = false;
  bool _remember = false;
  uint32_t _lastReminderCheck = 0;
};

}  // namespace tiptoe
