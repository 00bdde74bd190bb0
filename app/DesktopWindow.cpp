#include "app/DesktopWindow.h"

#include <SDL2/SDL_opengl.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace tiptoe {

DesktopWindow::~DesktopWindow() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::Open(int width, int height, const char* title, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) {
    error = SDL_GetError();
    return false;
  }
  _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    error = SDL_GetError();
    return false;
  }
  SDL_GL_SetSwapInterval(0);
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) dpi = 0;
  Screen::Set(width, height, dpi);
  _lastCounter = SDL_GetPerformanceCounter();
  _frameStart = _lastCounter;
  return true;
}

bool DesktopWindow::PumpEvents() {
  SDL_Event e;
  int height = Screen::height();
  auto toScreen = [&](int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(height - 1 - y)); };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          Screen::Set(e.window.data1, e.window.data2, Screen::dpi());
          height = e.window.data2;
        }
        break;
      case SDL_MOUSEMOTION: Input::QueueMouseMove(toScreen(e.motion.x, e.motion.y)); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // SDL numbers left, middle, right from 1; the game counts left, right, middle from 0.
        int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                   : e.button.button == SDL_BUTTON_MIDDLE ? 2 : 3;
        Input::QueueMouseMove(toScreen(e.button.x, e.button.y));
        Input::QueueMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_MOUSEWHEEL: Input::QueueScroll(static_cast<float>(e.wheel.y)); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        switch (e.key.keysym.sym) {
          case SDLK_LCTRL: Input::QueueKey(Key::LeftControl, down); break;
          case SDLK_RCTRL: Input::QueueKey(Key::RightControl, down); break;
          case SDLK_LSHIFT: Input::QueueKey(Key::LeftShift, down); break;
          case SDLK_ESCAPE: Input::QueueKey(Key::Escape, down); break;
          case SDLK_SPACE: Input::QueueKey(Key::Space, down); break;
          case SDLK_RETURN: Input::QueueKey(Key::Return, down); break;
          case SDLK_BACKSPACE: Input::QueueKey(Key::Backspace, down); break;
          case SDLK_F1: Input::QueueKey(Key::F1, down); break;
          case SDLK_F2: Input::QueueKey(Key::F2, down); break;
          case SDLK_F12: Input::QueueKey(Key::F12, down); break;
          default: break;
        }
        break;
      }
      default: break;
    }
  }
  return true;
}

float DesktopWindow::FrameSeconds() {
  uint64_t now = SDL_GetPerformanceCounter();
  double seconds = static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  _lastCounter = now;
  return static_cast<float>(std::clamp(seconds, 1e-4, 0.25));
}

void DesktopWindow::Present(int targetFps) {
  glClearColor(0.93f, 0.91f, 0.88f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(_window);
  if (targetFps > 0) {
    double budget = 1.0 / targetFps;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - _frameStart) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < budget) SDL_Delay(static_cast<uint32_t>((budget - spent) * 1000));
  }
  _frameStart = SDL_GetPerformanceCounter();
}

}  // namespace tiptoe
