#pragma once
// A GL context and the drawable it came with: an SDL window (shown or not),
// SDL's offscreen driver, or an EGL surfaceless context when neither is
// available. The context is shared by the display, its framebuffer and the GL
// backend; it lives until the last of them lets go, so they can be torn down
// in any order.
//
// It asks for OpenGL 3.3 core and falls back to OpenGL ES 3.0 (gles() tells
// the backend which shader version line to use). With ES forced (the
// program's --gles, or TIPTOE_GLES=1 in the environment for tests and tools)
// only OpenGL ES 3.0 is tried, so the phone's API runs on the desktop.
#include <memory>
#include <string>

#include "engine/render/GLApi.h"

struct SDL_Window;

namespace tiptoe {

class GLContext {
 public:
  struct WindowOptions {
    std::string title = "Tiptoe";
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool visible = true;
    bool placed = false;  ///< at x, y (desktop points, top left); else centred
    int x = 0, y = 0;
  };

  /// A desktop window with a context; nullptr with `error` set when it cannot be made.
  static std::shared_ptr<GLContext> CreateWindowed(const WindowOptions& options, std::string* error);
  /// A context without any display: SDL's offscreen video driver first, then
  /// EGL on the surfaceless platform (Mesa). nullptr with `error` set when both fail.
  static std::shared_ptr<GLContext> CreateOffscreen(std::string* error);

  /// Only OpenGL ES 3.0 for every context made from now on (see above).
  static void ForceGles(bool on);
  /// ForceGles, or TIPTOE_GLES set to anything but "" or "0".
  static bool glesForced();

  ~GLContext();
  GLContext(const GLContext&) = delete;
  GLContext& operator=(const GLContext&) = delete;

  /// The GL entry points loaded for this context.
  const GLApi& gl() const { return _gl; }
  /// True for an OpenGL ES 3.0 context, false for OpenGL 3.3 core.
  bool gles() const { return _gles; }
  /// The SDL window, or nullptr for an EGL context.
  SDL_Window* window() const { return _window; }
  /// "llvmpipe (LLVM 15...) | 4.5 (Core Profile) Mesa 22.3.6 | sdl-offscreen".
  const std::string& description() const { return _description; }
  /// Pixel size of the window's drawable (0 x 0 for EGL).
  void DrawableSize(int& width, int& height) const;
  /// Makes this context current on the calling thread.
  void MakeCurrent();
  /// Shows the window's back buffer (nothing offscreen).
  void Swap();

 private:
  GLContext() = default;
  bool FinishSetup(void* (*getProc)(const char*), const char* how, std::string* error);
  static std::shared_ptr<GLContext> CreateSdl(const WindowOptions& options, bool offscreen, std::string* error);
  static std::shared_ptr<GLContext> CreateEgl(std::string* error);

  GLApi _gl;
  bool _gles = false;
  SDL_Window* _window = nullptr;
  void* _sdlContext = nullptr;
  bool _sdlVideo = false;
  void* _eglDisplay = nullptr;
  void* _eglContext = nullptr;
  std::string _description;
};

}  // namespace tiptoe
