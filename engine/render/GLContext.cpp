/*
 * Creates an OpenGL 3.3 core or ES 3.0 context, through SDL or through EGL without a surface, and
 * owns it until destruction. CreateWindowed uses SDL alone, while CreateOffscreen tries SDL and
 * then EGL. Each creator records what it has acquired in a partly filled GLContext and just
 * returns on failure, leaving the destructor to release whatever was reached. FinishSetup comes
 * last, because loading functions and reading the GL strings need the new context to be current.
 */
#include "engine/render/GLContext.h"

#include <SDL2/SDL.h>
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#define TIPTOE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIPTOE_LEAK_CHECKED 1
#endif
#endif
#ifdef TIPTOE_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <string_view>
#endif

namespace tiptoe {
namespace {

// Mesa keeps some of what its driver allocates for the life of the process,
// and unloads the driver before a leak checker looks, so those blocks could
// not even be traced to a library. Not ours to free: in a leak-checked build
// what a context's creation allocates is skipped, and the driver's libraries
// stay loaded to the end so the rest is named and suppressed by library
// (tests/sanitizers/lsan.supp).
#ifdef TIPTOE_LEAK_CHECKED
int PinDriverLibrary(dl_phdr_info* info, size_t, void*) {
  const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
  // RTLD_NOLOAD touches only libraries that are already loaded, and RTLD_NODELETE then keeps them
  // mapped after their last close.
  for (std::string_view part : {"_dri.so", "libgallium", "libLLVM"})
    if (name.find(part) != std::string_view::npos) {
      ::dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
      break;
    }
  // Zero tells dl_iterate_phdr to go on to the next library.
  return 0;
}
// Declared first in each creator, so it is destroyed last, when the driver has been loaded. The
// destructor body runs before the member goes, so pinning is still covered by the disabled leak
// check.
struct DriverAllocations {
  ~DriverAllocations() { ::dl_iterate_phdr(&PinDriverLibrary, nullptr); }
  __lsan::ScopedDisabler disabled;
};
#else
// Empty, so that the creators can declare one in every build.
struct DriverAllocations {};
#endif

bool gForceGles = false;

void* SdlProc(const char* name) { return SDL_GL_GetProcAddress(name); }
void* EglProc(const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); }

std::string GlString(const GLApi& gl, GLenum which) {
  const GLubyte* s = gl.GetString(which);
  return s ? reinterpret_cast<const char*>(s) : "?";
}

}  // namespace

void GLContext::ForceGles(bool on) { gForceGles = on; }

bool GLContext::glesForced() {
#ifdef __ANDROID__
  return true;  // a phone has OpenGL ES only
#endif
  // The flag wins over the environment. An unset, empty or "0" TIPTOE_GLES leaves desktop GL first
  // in line.
  if (gForceGles) return true;
  const char* env = std::getenv("TIPTOE_GLES");
  return env && *env && std::string(env) != "0";
}

bool GLContext::FinishSetup(void* (*getProc)(const char*), const char* how, std::string* error) {
  const char* missing = nullptr;
  if (!_gl.Load(getProc, &missing)) {
    if (error) *error = std::string(how) + ": the context lacks " + (missing ? missing : "a GL function");
    return false;
  }
  _description = GlString(_gl, GL_RENDERER) + " | " + GlString(_gl, GL_VERSION) + " | " + how;
  return true;
}

std::shared_ptr<GLContext> GLContext::CreateSdl(const WindowOptions& options, bool offscreen, std::string* error) {
  [[maybe_unused]] DriverAllocations driverLoad;
  // The hint matters only before the video subsystem starts. Override priority lets it beat a
  // driver named in the environment.
  if (offscreen && !SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // The mouse stands in for the finger on the desktop; SDL must not turn
  // touches into mouse events or the other way round on its own.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  const bool initialised = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // The override is for this attempt only; a later window picks its own driver.
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!initialised) {
    if (error) *error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  std::shared_ptr<GLContext> ctx(new GLContext());
  // Set before any further return, so the destructor balances the successful SDL_InitSubSystem
  // above.
  ctx->_sdlVideo = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  // When video was already running, the hint was not set and another driver may be active. Failing
  // here lets CreateOffscreen go on to EGL.
  if (offscreen && (!driver || std::string(driver) != "offscreen")) {
    if (error) *error = std::string("SDL picked the video driver \"") + (driver ? driver : "?") + "\", not offscreen";
    return nullptr;
  }

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.visible && !offscreen ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene draws into its own framebuffer

  struct Attempt {
    int profile, major, minor;
    bool gles;
  };
  const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};
  const bool esOnly = glesForced();
  std::string lastError;
  for (const Attempt& a : attempts) {
    if (esOnly && !a.gles) continue;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
    // SDL reads the GL attributes when it creates the window, so the window is made after they are
    // set, and made again for the second attempt.
    if (!ctx->_window) {
      const int x = options.placed ? options.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
      const int y = options.placed ? options.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
      ctx->_window = SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height, flags);
      if (!ctx->_window) {
        if (error) *error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
      }
    }
    ctx->_sdlContext = SDL_GL_CreateContext(ctx->_window);
    if (ctx->_sdlContext) {
      ctx->_gles = a.gles;
      break;
    }
    // Saved now, because the SDL calls that follow may replace the error text.
    lastError = SDL_GetError();
    // A window made for one profile may not take the other: start over.
    SDL_DestroyWindow(ctx->_window);
    ctx->_window = nullptr;
  }
  if (!ctx->_sdlContext) {
    if (error) *error = "SDL GL context: " + lastError;
    return nullptr;
  }
  SDL_GL_SetSwapInterval(0);  // the display caps the frame rate itself
  if (!ctx->FinishSetup(&SdlProc, offscreen ? "sdl-offscreen" : "sdl-window", error)) return nullptr;
  return ctx;
}

std::shared_ptr<GLContext> GLContext::CreateEgl(std::string* error) {
  [[maybe_unused]] DriverAllocations driverLoad;
  auto fail = [&](const std::string& why) -> std::shared_ptr<GLContext> {
    if (error) *error = "EGL surfaceless: " + why;
    return nullptr;
  };
  // An extension function, so it is looked up at run time and may be absent.
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return fail("no eglGetPlatformDisplayEXT");
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return fail("no surfaceless display");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) return fail("eglInitialize failed");

  // From here the object owns the initialised display, and each later failure ends in eglTerminate
  // through the destructor.
  std::shared_ptr<GLContext> ctx(new GLContext());
  ctx->_eglDisplay = display;
  struct Attempt {
    EGLenum api;
    EGLint renderable;
    bool gles;
  };
  const Attempt attempts[] = {{EGL_OPENGL_API, EGL_OPENGL_BIT, false}, {EGL_OPENGL_ES_API, EGL_OPENGL_ES3_BIT, true}};
  const bool esOnly = glesForced();
  for (const Attempt& a : attempts) {
    if (esOnly && !a.gles) continue;
    // eglCreateContext makes a context for the API bound last, so this has to precede it in every
    // attempt.
    if (!eglBindAPI(a.api)) continue;
    // The surface type is named because EGL otherwise looks for configs that support windows.
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, a.renderable, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, configAttribs, &config, 1, &count);
    const EGLint gl33[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                           EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    const EGLint es30[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    // Without a matching config, count stays 0 and the context is created with no config at all.
    EGLContext context = eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                          a.gles ? es30 : gl33);
    if (context == EGL_NO_CONTEXT) continue;
    // Current without any surface, as drawing goes to a framebuffer object. A context that refuses
    // this is destroyed and the next API is tried.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
      eglDestroyContext(display, context);
      continue;
    }
    ctx->_eglContext = context;
    ctx->_gles = a.gles;
    break;
  }
  if (!ctx->_eglContext) return fail(esOnly ? "no GLES 3.0 context" : "no GL 3.3 core or GLES 3.0 context");
  if (!ctx->FinishSetup(&EglProc, "egl-surfaceless", error)) return nullptr;
  return ctx;
}

std::shared_ptr<GLContext> GLContext::CreateWindowed(const WindowOptions& options, std::string* error) {
  return CreateSdl(options, false, error);
}

std::shared_ptr<GLContext> GLContext::CreateOffscreen(std::string* error) {
  std::string sdlError, eglError;
  WindowOptions hidden;
  hidden.visible = false;
  // The window's size hardly matters, since frames are drawn into a separate framebuffer.
  hidden.width = hidden.height = 16;
  if (auto ctx = CreateSdl(hidden, true, &sdlError)) return ctx;
  if (auto ctx = CreateEgl(&eglError)) {
    Log::Info("offscreen GL through EGL (" + sdlError + ")");
    return ctx;
  }
  // Both reasons are reported, SDL's first.
  if (error) *error = sdlError + "; " + eglError;
  return nullptr;
}

// Releases in reverse order of creation: context, window, then video subsystem. The EGL context is
// released from the thread first, because destroying a current one is put off until it no longer
// is.
GLContext::~GLContext() {
  if (_sdlContext) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_sdlContext));
  if (_window) SDL_DestroyWindow(_window);
  if (_sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (_eglContext) {
    eglMakeCurrent(_eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_eglDisplay, _eglContext);
  }
  if (_eglDisplay) eglTerminate(_eglDisplay);
}

void GLContext::DrawableSize(int& width, int& height) const {
  width = height = 0;
  if (_window) SDL_GL_GetDrawableSize(_window, &width, &height);
}

void GLContext::MakeCurrent() {
  if (_window && _sdlContext) SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_sdlContext));
  else if (_eglContext) eglMakeCurrent(_eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, _eglContext);
}

void GLContext::Swap() {
  if (_window) SDL_GL_SwapWindow(_window);
}

}  // namespace tiptoe
