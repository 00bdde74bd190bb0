/*
 * Owns an offscreen colour and depth-stencil target and, when multisampled, a second single-sample
 * framebuffer for the resolved colour. Allocate and Release work as a pair on the GL names, and a
 * zero _drawFbo marks the target as unusable. Drawing goes to _drawFbo; reading back and showing
 * first call Resolve and then read the single-sample image. The context must be current for these
 * calls, and the shared pointer keeps it alive until the destructor has deleted the names.
 */
#include "engine/render/GLFramebuffer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace tiptoe {

// Sizes are clamped to at least 1, so a 0 x 0 request still gives a legal target. A sample count
// of 1 or less is stored as 0, the mark for plain storage.
GLFramebuffer::GLFramebuffer(std::shared_ptr<GLContext> context, int width, int height, int samples)
    : _context(std::move(context)), _width(std::max(width, 1)), _height(std::max(height, 1)),
      _samples(samples > 1 ? samples : 0) {
  if (!Allocate()) Log::Error("GL framebuffer " + std::to_string(_width) + "x" + std::to_string(_height) + " is incomplete");
}

GLFramebuffer::~GLFramebuffer() { Release(); }

bool GLFramebuffer::Allocate() {
  const GLApi& gl = _context->gl();
  gl.GenFramebuffers(1, &_drawFbo);
  gl.BindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
  gl.GenRenderbuffers(1, &_colour);
  gl.BindRenderbuffer(GL_RENDERBUFFER, _colour);
  if (_samples) gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, _width, _height);
  else gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _width, _height);
  gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
  gl.GenRenderbuffers(1, &_depth);
  gl.BindRenderbuffer(GL_RENDERBUFFER, _depth);
  if (_samples) gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH24_STENCIL8, _width, _height);
  else gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
  gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
  bool ok = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // glReadPixels cannot read a multisampled framebuffer, so a plain colour buffer is added to
  // resolve into. It needs no depth, since Resolve copies colour only.
  if (ok && _samples) {
    gl.GenFramebuffers(1, &_resolveFbo);
    gl.BindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
    gl.GenRenderbuffers(1, &_resolveColour);
    gl.BindRenderbuffer(GL_RENDERBUFFER, _resolveColour);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _width, _height);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColour);
    ok = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) Release();
  return ok;
}

void GLFramebuffer::Release() {
  const GLApi& gl = _context->gl();
  if (_drawFbo) gl.DeleteFramebuffers(1, &_drawFbo);
  if (_resolveFbo) gl.DeleteFramebuffers(1, &_resolveFbo);
  GLuint buffers[3] = {_colour, _depth, _resolveColour};
  for (GLuint& b : buffers)
    if (b) gl.DeleteRenderbuffers(1, &b);
  // Zeroed names make a second Release do nothing and valid() answer false.
  _drawFbo = _colour = _depth = _resolveFbo = _resolveColour = 0;
}

bool GLFramebuffer::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // A target whose last allocation failed is not valid, so asking for the same size again retries
  // it.
  if (width == _width && height == _height && valid()) return true;
  Release();
  _width = width;
  _height = height;
  return Allocate();
}

void GLFramebuffer::BindForDrawing() {
  _context->gl().BindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
}

void GLFramebuffer::Resolve() {
  if (!_samples) return;
  const GLApi& gl = _context->gl();
  gl.BindFramebuffer(GL_READ_FRAMEBUFFER, _drawFbo);
  gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
  // Both rectangles are equal because a multisampled blit may not scale; BlitToWindow scales in a
  // second blit.
  gl.BlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool GLFramebuffer::ReadPixels(std::vector<uint8_t>& rgba) {
  if (!valid()) return false;
  const GLApi& gl = _context->gl();
  Resolve();
  gl.BindFramebuffer(GL_READ_FRAMEBUFFER, _samples ? _resolveFbo : _drawFbo);
  // Four bytes per pixel: a 540 x 960 frame takes 2,073,600 bytes.
  rgba.resize(static_cast<size_t>(_width) * _height * 4);
  gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.ReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return gl.GetError() == GL_NO_ERROR;
}

void GLFramebuffer::BlitToWindow(int left, int width, int height) {
  if (!valid()) return;
  const GLApi& gl = _context->gl();
  Resolve();
  gl.BindFramebuffer(GL_READ_FRAMEBUFFER, _samples ? _resolveFbo : _drawFbo);
  gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // An enabled scissor test would cut both the clear and the blit.
  gl.Disable(GL_SCISSOR_TEST);
  if (left > 0) {
    // Bars beside a portrait frame in a wide window: nothing stale may show there.
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);
  }
  // At equal size the pixels map one to one and nearest keeps them exact; otherwise linear smooths
  // the scaling. With left 656 and width 608 the frame fills columns 656 to 1263.
  gl.BlitFramebuffer(0, 0, _width, _height, left, 0, left + width, height, GL_COLOR_BUFFER_BIT,
                     width == _width && height == _height ? GL_NEAREST : GL_LINEAR);
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace tiptoe
