#pragma once
// The real game in the real window (under SDL's display-less "offscreen"
// driver in CI), booted as the program boots it and waiting on the main
// screen, with helpers that put SDL's own events on its queue: what SDL
// delivers for a mouse, a touch screen, a keyboard and a phone's system.
#include <SDL2/SDL.h>

#include "app/DesktopWindow.h"
#include "engine/render/RenderSystem.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {

using S = EGameState;

class DesktopWindowTest : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    std::string error;
    if (!window.Open(540, 960, error)) GTEST_SKIP() << "no GL window here (needs Mesa and SDL's offscreen driver): " << error;
    world->AddSystem<RenderSystem>(window.CreateRenderBackend());
    GameBootOptions options;
    options.screens = true;  // as the program boots: the main screen waits for a tap
    Boot(options);
    // Loading is not what is under test here: let it run unthrottled.
    window.display().SetFrameCap(1000);
    for (int i = 0; i < 400 && game().GameState() != S::GameMain; ++i) ASSERT_TRUE(window.RunFrame(*world));
    ASSERT_EQ(game().GameState(), S::GameMain);
    window.display().SetFrameCap(0);
  }

  // Events as SDL delivers them for the window, in window points (top-left origin).
  void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.button.type = type;
    e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void PushMotion(int x, int y, int dx, int dy, bool held) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // A touch at window point (x, y), as SDL reports it: normalised to the window.
  void PushFinger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, int x, int y) {
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = static_cast<float>(x) / static_cast<float>(w);
    e.tfinger.y = static_cast<float>(y) / static_cast<float>(h);
    e.tfinger.pressure = 1;
    e.tfinger.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // The mouse events SDL makes up from a touch (which = SDL_TOUCH_MOUSEID).
  void PushTouchMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = SDL_TOUCH_MOUSEID;
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.which = SDL_TOUCH_MOUSEID;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
    }
    e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void PushKey(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void PushAppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(window.RunFrame(*world));
  }

  DesktopWindow window;
};

}  // namespace tiptoe::test
