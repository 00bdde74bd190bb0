#pragma once
// The screen the game is drawn on: a desktop window, or an offscreen target
// without any display (headless runs, screenshots, tests, benchmarks). Both
// draw through OpenGL into the same kind of framebuffer, so the last frame can
// be saved as a PNG either way.
//
//   auto display = windowed ? Display::OpenWindow()            // 540 x 960, resizable, "Tiptoe"
//                           : Display::OpenOffscreen(540, 960);
//   if (!display) return 1;                                     // the reason is logged
//   World world;
//   world.AddSystem<InputSystem>();
//   world.AddSystem<RenderSystem>(display->CreateRenderBackend());
//   while (display->PumpEvents()) {                             // false once the window is closed
//     world.Tick(1.f / 40);
//     display->Present();                                       // shows it, waits for the frame cap
//   }
//   display->SaveScreenshot("out.png");
//
// Offscreen needs no display server: SDL's "offscreen" video driver is tried
// first, then EGL on Mesa's surfaceless platform (both give GL 3.3 core on
// Mesa's software renderer, llvmpipe).
//
// Events: PumpEvents feeds the engine's input queue (mouse, touches, wheel and
// the keys Input knows; F11 toggles full screen) in pixels of the frame with
// the origin at its bottom left, keeps the phone's life-cycle events for
// TakeAppEvents, and keeps Screen::Set up to date on open and resize. The game is
// portrait: a window wider than tall shows a square frame centred between
// black bars, and the pointer over a bar lies outside the screen. The frame cap follows
// Application::targetFrameRate() (60 when it is unset) unless SetFrameCap
// overrides it; offscreen displays never wait.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/FingerIds.h"

namespace tiptoe {

class GLContext;

/// What a phone's system tells an application about its life (SDL's
/// SDL_APP_* events): it goes to the background (the player left it; it may
/// be ended there without warning), comes back, is being ended, or should
/// free memory.
enum class AppEvent { EnterBackground, EnterForeground, Terminating, LowMemory };
class GLFramebuffer;
class RenderBackend;

struct DisplayOptions {
  std::string title = "Tiptoe";
  int width = 540;     ///< window size in screen points
  int height = 960;
  bool resizable = true;
  int samples = 0;     ///< multisampling of the frame (0: none)
  bool placed = false; ///< at x, y (desktop points, top left of the window); else centred
  int x = 0, y = 0;
};

/// Where a window stands on the desktop and how large it is, in points.
struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
};

class Display {
 public:
  /// A desktop window with a GL context; nullptr (the reason logged) when none can be made.
  static std::unique_ptr<Display> OpenWindow(const DisplayOptions& options = {});
  /// A target of `width` x `height` pixels without a display; nullptr (logged) when no GL works.
  /// With `portrait` it lays the picture out as the window does: a frame at most
  /// square, centred, and screenshots of the whole size with black bars beside it.
  static std::unique_ptr<Display> OpenOffscreen(int width = 540, int height = 960, int samples = 0,
                                                bool portrait = false);

  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  /// True for a desktop window, false offscreen.
  bool isWindow() const { return _window; }
  /// Size of the frame in pixels.
  int width() const;
  int height() const;
  /// Pixels between the window's left edge and the frame's (bars of a wide window).
  int frameLeft() const { return _frameLeft; }
  /// Renderer, GL version and how the context was made, for the log.
  const std::string& description() const;

  /// A GL backend drawing into this display's frame; give it to a RenderSystem.
  std::unique_ptr<RenderBackend> CreateRenderBackend();

  /// Handles pending window events; false once quitting was asked for (the
  /// window was closed). Offscreen it always returns true.
  bool PumpEvents();
  /// True once the window was closed.
  bool quitRequested() const { return _quit; }
  /// The life-cycle events PumpEvents met since the last call, in order.
  std::vector<AppEvent> TakeAppEvents();
  /// Between a window and the whole screen (F11 in PumpEvents does the same).
  void ToggleFullscreen();
  /// True while the window fills the screen.
  bool fullscreen() const;
  /// The window's place and size; false offscreen, in full screen or while
  /// minimised (none of those is a place to come back to).
  bool GetPlacement(WindowPlacement& out) const;

  /// Shows the last frame (window) and waits so frames are at least
  /// 1 / cap seconds apart; offscreen it hands the frame to the renderer at
  /// once and waits until it is drawn. Returns the seconds since the previous Present.
  double Present();
  /// The next Present measures from now (after a time the loop stood still).
  void RestartFrameClock();
  /// Frames per second to cap at; 0 uses Application::targetFrameRate().
  void SetFrameCap(int fps) { _frameCap = fps; }
  /// Waits until everything submitted has been drawn (benchmarks).
  void Finish();

  /// Writes the last drawn frame to a PNG, as wide as the window or the
  /// portrait target (black bars beside a narrower frame); false (logged) when it cannot.
  bool SaveScreenshot(const std::string& path);
  /// The last drawn frame as RGBA bytes, rows bottom-up (tests).
  bool ReadPixels(std::vector<unsigned char>& rgba);

 private:
  Display() = default;
  void UpdateScreenSize();

  std::shared_ptr<GLContext> _context;
  FingerIds _fingers;
  std::vector<AppEvent> _appEvents;
  std::shared_ptr<GLFramebuffer> _frame;
  bool _window = false;
  bool _quit = false;
  int _frameCap = 0;
  double _lastPresent = 0;
  int _windowWidth = 0, _windowHeight = 0;      // points
  int _drawableWidth = 0, _drawableHeight = 0;  // pixels
  int _frameLeft = 0;
  /// Width of the whole picture, bars included (0: the frame's).
  int _pictureWidth = 0;
  float _dpi = 0;
};

}  // namespace tiptoe
