#pragma once
// The framebuffer the GL backend draws every frame into, window or not: a
// colour and a depth buffer of the target size (optionally multisampled and
// resolved on read). The window shows it by a blit; screenshots read it back,
// so the last frame can be saved at any time after it was drawn.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/GLContext.h"

namespace tiptoe {

class GLFramebuffer {
 public:
  /// `samples` > 1 draws multisampled (smoother edges, slower in software).
  GLFramebuffer(std::shared_ptr<GLContext> context, int width, int height, int samples = 0);
  ~GLFramebuffer();
  GLFramebuffer(const GLFramebuffer&) = delete;
  GLFramebuffer& operator=(const GLFramebuffer&) = delete;

  /// False when allocation failed; nothing can be drawn then.
  bool valid() const { return _drawFbo != 0; }
  /// Size in pixels and the multisample count (0 or 1: none).
  int width() const { return _width; }
  int height() const { return _height; }
  int samples() const { return _samples; }
  /// Reallocates for a new size; a no-op for the current one.
  bool Resize(int width, int height);
  /// Makes it the target of draw calls.
  void BindForDrawing();
  /// The last frame as RGBA bytes, rows bottom-up; false when it cannot be read.
  bool ReadPixels(std::vector<uint8_t>& rgba);
  /// Copies the frame into the rectangle (`left`, 0, `width`, `height`) of the
  /// window's own framebuffer, scaled to fit; the window outside it is black.
  void BlitToWindow(int left, int width, int height);
  /// The context it was made in; kept alive as long as this is.
  const std::shared_ptr<GLContext>& context() const { return _context; }

 private:
  bool Allocate();
  void Release();
  void Resolve();

  std::shared_ptr<GLContext> _context;
  int _width, _height, _samples;
  GLuint _drawFbo = 0, _colour = 0, _depth = 0;
  GLuint _resolveFbo = 0, _resolveColour = 0;  // multisampled only
};

}  // namespace tiptoe
