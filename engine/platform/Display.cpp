/*
 * Runs the game's picture and input on SDL and OpenGL, either in a window or offscreen. The game
 * is drawn into a framebuffer of its own, which may be narrower than the window and is then
 * centred between side bars. UpdateScreenSize keeps the sizes and the left offset that event
 * mapping and screenshots share, so it has to follow each size change. PumpEvents turns SDL events
 * into queued engine input in frame pixels, and Present shows the frame, waits for the frame rate
 * and returns the time passed.
 */
#include "engine/platform/Display.h"

#include <SDL2/SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLFramebuffer.h"
#include "engine/render/GLRenderBackend.h"

namespace tiptoe {
namespace {

double Now() {
  using namespace std::chrono;
  // A steady clock does not jump when the system time is set. Its start is arbitrary, so only
  // differences between two readings mean anything.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Returns false for a key the engine does not use and leaves `out` unset, so the result must be
// tested before the key is read.
bool MapKey(SDL_Scancode code, Key& out) {
  switch (code) {
    case SDL_SCANCODE_LCTRL: out = Key::LeftControl; return true;
    case SDL_SCANCODE_RCTRL: out = Key::RightControl; return true;
    case SDL_SCANCODE_LSHIFT: out = Key::LeftShift; return true;
    case SDL_SCANCODE_ESCAPE: out = Key::Escape; return true;
    case SDL_SCANCODE_SPACE: out = Key::Space; return true;
    case SDL_SCANCODE_RETURN: out = Key::Return; return true;
    case SDL_SCANCODE_BACKSPACE: out = Key::Backspace; return true;
    case SDL_SCANCODE_F1: out = Key::F1; return true;
    case SDL_SCANCODE_F2: out = Key::F2; return true;
    case SDL_SCANCODE_F12: out = Key::F12; return true;
    case SDL_SCANCODE_UP: out = Key::Up; return true;
    case SDL_SCANCODE_DOWN: out = Key::Down; return true;
    case SDL_SCANCODE_LEFT: out = Key::Left; return true;
    case SDL_SCANCODE_RIGHT: out = Key::Right; return true;
    // Scancodes name the key's place, so WASD steers on any keyboard layout.
    case SDL_SCANCODE_W: out = Key::W; return true;
    case SDL_SCANCODE_A: out = Key::A; return true;
    case SDL_SCANCODE_S: out = Key::S; return true;
    case SDL_SCANCODE_D: out = Key::D; return true;
    default: return false;
  }
}

// SDL numbers the middle button before the right one, while the engine has right as 1 and middle
// as 2, so subtracting one would swap them. -1 tells the caller to drop the event.
int MapButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    default: return -1;
  }
}

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const DisplayOptions& options) {
  GLContext::WindowOptions w;
  w.title = options.title;
  w.width = options.width;
  w.height = options.height;
  w.resizable = options.resizable;
  w.placed = options.placed;
  w.x = options.x;
  w.y = options.y;
  std::string error;
  auto context = GLContext::CreateWindowed(w, &error);
  if (!context) {
    Log::Error("cannot open the window: " + error);
    return nullptr;
  }
  std::unique_ptr<Display> d(new Display());
  d->_context = std::move(context);
  d->_window = true;
  int pw = 0, ph = 0;
  d->_context->DrawableSize(pw, ph);
  // Made at the full drawable size first; UpdateScreenSize below narrows it and needs the frame to
  // exist.
  d->_frame = std::make_shared<GLFramebuffer>(d->_context, pw, ph, options.samples);
  if (!d->_frame->valid()) return nullptr;
  float ddpi = 0;
  int index = SDL_GetWindowDisplayIndex(d->_context->window());
  // If SDL cannot tell the density, the initial _dpi stays. This has to come before
  // UpdateScreenSize, which passes the value on to Screen.
  if (index >= 0 && SDL_GetDisplayDPI(index, &ddpi, nullptr, nullptr) == 0) d->_dpi = ddpi;
  d->UpdateScreenSize();
  // Started last, so the time spent opening the window does not count towards the first frame.
  d->_lastPresent = Now();
  Log::Info("window " + std::to_string(pw) + "x" + std::to_string(ph) + ": " + d->_context->description());
  return d;
}

std::unique_ptr<Display> Display::OpenOffscreen(int width, int height, int samples, bool portrait) {
  std::string error;
  auto context = GLContext::CreateOffscreen(&error);
  if (!context) {
    Log::Error("cannot make an offscreen GL context: " + error);
    return nullptr;
  }
  std::unique_ptr<Display> d(new Display());
  d->_context = std::move(context);
  // Headless and window give the same picture for the same size.
  const int frameWidth = portrait ? std::min(width, height) : width;
  // The requested width is kept beside the narrower frame so that SaveScreenshot can add the bars.
  // A portrait 1280x720 gives a frame 720 wide with 280 pixels on its left.
  d->_pictureWidth = width;
  d->_frameLeft = (width - frameWidth) / 2;
  d->_frame = std::make_shared<GLFramebuffer>(d->_context, frameWidth, height, samples);
  if (!d->_frame->valid()) return nullptr;
  d->UpdateScreenSize();
  d->_lastPresent = Now();
  Log::Info("offscreen " + std::to_string(width) + "x" + std::to_string(height) + ": " + d->_context->description());
  return d;
}

Display::~Display() = default;

int Display::width() const { return _frame->width(); }
int Display::height() const { return _frame->height(); }
const std::string& Display::description() const { return _context->description(); }

std::unique_ptr<RenderBackend> Display::CreateRenderBackend() { return std::make_unique<GLRenderBackend>(_frame); }

void Display::UpdateScreenSize() {
  if (_window) {
    SDL_GetWindowSize(_context->window(), &_windowWidth, &_windowHeight);
    _context->DrawableSize(_drawableWidth, _drawableHeight);
    // A drawable without area cannot hold a frame, so the frame keeps its last size until a real
    // one is reported.
    if (_drawableWidth > 0 && _drawableHeight > 0) {
      // Floors, camera fit and forms are laid out for portrait; a landscape
      // frame would cut the forms off at the top and bottom.
      const int width = std::min(_drawableWidth, _drawableHeight);
      // Half of the unused width goes to the left. A 1600x900 drawable gives a 900x900 frame at
      // offset 350; a 600x900 one is used whole at offset 0.
      _frameLeft = (_drawableWidth - width) / 2;
      _pictureWidth = _drawableWidth;
      _frame->Resize(width, _drawableHeight);
    }
  }
  // The game is told the size of the frame, not of the window, so its layout knows nothing of the
  // bars.
  Screen::Set(_frame->width(), _frame->height(), _dpi);
}

bool Display::PumpEvents() {
  // Offscreen there is no window to take events from, so SDL is not polled.
  if (!_window) return !_quit;
  // Window coordinates are points (fewer than pixels on a HiDPI screen),
  // top-left origin; the engine wants pixels of the frame from its bottom left.
  // The mapping is read per event: a resize earlier in the same batch changes it.
  auto toPixels = [this](int x, int y) {
    const float sx = _windowWidth > 0 ? static_cast<float>(_drawableWidth) / _windowWidth : 1.f;
    const float sy = _windowHeight > 0 ? static_cast<float>(_drawableHeight) / _windowHeight : 1.f;
    // With a window of 800x450 points, a drawable of 1600x900 and a frame offset of 350, the point
    // (400, 0) becomes x = 400 * 2 - 350 = 450 and y = 900 - 1 - 0 = 899. A point over a side bar
    // is not clamped: its x falls below 0 or beyond the frame's width.
    return Vec2(x * sx - _frameLeft, _frame->height() - 1 - y * sy);
  };
  // Touches come normalised to the whole window.
  auto fingerToPixels = [this](float x, float y) {
    // No point scale is needed here: in the same window a touch at (0.5, 0.25) gives x = 0.5 *
    // 1600 - 350 = 450 and y = 0.75 * 900 = 675.
    return Vec2(x * _drawableWidth - _frameLeft, (1 - y) * _frame->height());
  };

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      // Only sets the flag; the rest of the queue is still handled before the method returns
      // false.
      case SDL_QUIT: _quit = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
          UpdateScreenSize();
        else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
          _quit = true;
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) Input::QueueMouseMove(toPixels(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int b = MapButton(e.button.button);
        if (b < 0) break;
        // The position is queued before the button, so the press lands where it happened even if
        // no motion event came first.
        Input::QueueMouseMove(toPixels(e.button.x, e.button.y));
        Input::QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With a flipped wheel SDL reports the opposite sign; negating it gives both settings the
        // same meaning.
        Input::QueueScroll(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
        break;
      // Mouse events SDL makes up from touches (SDL_TOUCH_MOUSEID, above) are
      // dropped: the touch itself is the finger, and counting both would
      // press everything twice.
      case SDL_FINGERDOWN:
        // SDL identifies a finger by touch device and finger together; _fingers turns that pair
        // into the single id the engine works with.
        Input::QueueTouchDown(_fingers.Down(e.tfinger.touchId, e.tfinger.fingerId),
                              fingerToPixels(e.tfinger.x, e.tfinger.y), e.tfinger.pressure);
        break;
      case SDL_FINGERMOTION:
        Input::QueueTouchMove(_fingers.Find(e.tfinger.touchId, e.tfinger.fingerId),
                              fingerToPixels(e.tfinger.x, e.tfinger.y), e.tfinger.pressure);
        break;
      case SDL_FINGERUP:
        // A negative id means the finger is not known here, so there is no touch to end.
        if (const int id = _fingers.Up(e.tfinger.touchId, e.tfinger.fingerId); id >= 0)
          Input::QueueTouchUp(id, fingerToPixels(e.tfinger.x, e.tfinger.y));
        break;
      // The phone's life cycle; a desktop SDL sends none of these itself.
      case SDL_APP_WILLENTERBACKGROUND: _appEvents.push_back(AppEvent::EnterBackground); break;
      case SDL_APP_DIDENTERFOREGROUND: _appEvents.push_back(AppEvent::EnterForeground); break;
      case SDL_APP_TERMINATING: _appEvents.push_back(AppEvent::Terminating); break;
      case SDL_APP_LOWMEMORY: _appEvents.push_back(AppEvent::LowMemory); break;
      // Typed text arrives apart from key presses, already shaped by the keyboard layout, whereas
      // the keys below go by position.
      case SDL_TEXTINPUT: Input::QueueText(e.text.text); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // F11 is handled here and is missing from MapKey, so the game sees neither its press nor
        // its release. Ignoring repeats keeps a held key from flipping the mode back and forth.
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11) {
          ToggleFullscreen();
          break;
        }
        Key k;
        // Auto-repeat is dropped, so holding a key gives one press and one release. MapKey is
        // tested first because k has no value when it returns false.
        if (!e.key.repeat && MapKey(e.key.keysym.scancode, k)) Input::QueueKey(k, e.type == SDL_KEYDOWN);
        break;
      }
      default: break;
    }
  }
  return !_quit;
}

std::vector<AppEvent> Display::TakeAppEvents() {
  std::vector<AppEvent> events;
  // The swap empties the member, so each event is handed out once, in order of arrival.
  events.swap(_appEvents);
  return events;
}

void Display::ToggleFullscreen() {
  SDL_Window* window = _context->window();
  if (!window) return;
  // SDL's desktop full-screen flag includes the bit of the plain one, so this test recognises both
  // modes.
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  // The desktop's own resolution: no mode switch, and the frame follows as on a resize.
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Error(std::string("full screen: ") + SDL_GetError());
  // Run at once, so the frame fits before the next draw without waiting for the resize event.
  // After a failed switch it reads the current sizes again.
  UpdateScreenSize();
}

bool Display::fullscreen() const {
  return _window && (SDL_GetWindowFlags(_context->window()) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Display::GetPlacement(WindowPlacement& out) const {
  SDL_Window* window = _window ? _context->window() : nullptr;
  // Full-screen or minimised geometry is not a placement worth restoring, so `out` is left
  // untouched and the caller gets false.
  if (!window || (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))) return false;
  SDL_GetWindowPosition(window, &out.x, &out.y);
  SDL_GetWindowSize(window, &out.width, &out.height);
  return true;
}

// Call it after a long pause such as loading; otherwise the next Present would return the whole
// pause as one frame's time.
void Display::RestartFrameClock() { _lastPresent = Now(); }

double Display::Present() {
  if (_window) {
    // The drawable is measured again here, so the picture is centred in the window as it is now.
    // For 1600x900 the frame goes to x = 350 with a width of 900.
    int pw = 0, ph = 0;
    _context->DrawableSize(pw, ph);
    const int width = std::min(pw, ph);
    _frame->BlitToWindow((pw - width) / 2, width, ph);
    _context->Swap();
    // A positive cap set on the display wins over the application's target rate; if neither is
    // positive, 60 is used. This also keeps the division below away from zero.
    int cap = _frameCap > 0 ? _frameCap : Application::targetFrameRate();
    if (cap <= 0) cap = 60;
    const double due = _lastPresent + 1.0 / cap;
    // Sleep most of the wait, then spin the last moment for an even pace.
    for (double now = Now(); now < due; now = Now()) {
      if (due - now > 0.002) std::this_thread::sleep_for(std::chrono::duration<double>(due - now - 0.001));
    }
  } else {
    // No swap ends an offscreen frame: unfinished, every frame's commands and
    // the buffers they hold pile up in the driver (about 1 MB a frame).
    _context->gl().Finish();
  }
  // Read after the wait, so the result covers the whole frame. The next frame counts from this
  // moment and not from `due`, so one late frame does not make the following ones hurry to catch
  // up.
  const double now = Now();
  const double elapsed = now - _lastPresent;
  _lastPresent = now;
  return elapsed;
}

// Blocks until the GL has completed the commands issued so far.
void Display::Finish() { _context->gl().Finish(); }

bool Display::ReadPixels(std::vector<unsigned char>& rgba) { return _frame->ReadPixels(rgba); }

bool Display::SaveScreenshot(const std::string& path) {
  std::vector<unsigned char> rgba;
  if (!_frame->ReadPixels(rgba)) {
    Log::Error("screenshot " + path + ": cannot read the frame back");
    return false;
  }
  const int w = _frame->width(), h = _frame->height();
  // The picture is at least as wide as the frame and the offset is clamped, so the row copies
  // below stay inside the buffer. A 720-wide frame in a 1280-wide picture starts at 280 and leaves
  // 280 on the right.
  const int picture = std::max(_pictureWidth, w), left = std::clamp(_frameLeft, 0, picture - w);
  // PNG rows run top-down and the frame is opaque whatever its alpha says;
  // the bars beside a portrait frame are black, as in the window.
  std::vector<unsigned char> rgb(static_cast<size_t>(picture) * h * 3, 0);
  for (int y = 0; y < h; ++y) {
    // GL rows start at the bottom: output row 0 reads source row h - 1. The size_t casts keep the
    // offsets of a large picture from overflowing int.
    const unsigned char* src = rgba.data() + static_cast<size_t>(h - 1 - y) * w * 4;
    unsigned char* dst = rgb.data() + (static_cast<size_t>(y) * picture + left) * 3;
    for (int x = 0; x < w; ++x) {
      dst[x * 3 + 0] = src[x * 4 + 0];
      dst[x * 3 + 1] = src[x * 4 + 1];
      dst[x * 3 + 2] = src[x * 4 + 2];
    }
  }
  // The last argument is the byte length of a row; the rows are packed without padding, so it is
  // exactly three bytes per pixel.
  if (!stbi_write_png(path.c_str(), picture, h, 3, rgb.data(), picture * 3)) {
    Log::Error("screenshot " + path + ": cannot write the file");
    return false;
  }
  return true;
}

}  // namespace tiptoe
