#pragma once
// The 2D affine map the UI layer places rectangles with: from a rectangle's
// own space (origin at its pivot, canvas units) to screen pixels (origin at
// the bottom left, y up). Rotation about the screen normal and scale only.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/math/MathUtil.h"

namespace tiptoe {

struct UIMatrix {
  // screen = x * p.x + y * p.y + o
  Vec2 x{1, 0}, y{0, 1}, o{0, 0};

  /// The point `p` mapped to screen space.
  Vec2 Apply(Vec2 p) const { return x * p.x + y * p.y + o; }
  /// `b` first, then this.
  UIMatrix operator*(const UIMatrix& b) const {
    UIMatrix r;
    r.x = x * b.x.x + y * b.x.y;
    r.y = x * b.y.x + y * b.y.y;
    r.o = Apply(b.o);
    return r;
  }
  /// The inverse; the identity for a degenerate (zero scale) map.
  UIMatrix Inverse() const {
    float det = x.x * y.y - y.x * x.y;
    if (det == 0) return {};
    UIMatrix r;
    r.x = Vec2(y.y, -x.y) / det;
    r.y = Vec2(-y.x, x.x) / det;
    r.o = -(r.x * o.x + r.y * o.y);
    return r;
  }
  /// Screen pixels per canvas unit (the larger axis scale).
  float PixelsPerUnit() const { return std::max(glm::length(x), glm::length(y)); }

  /// Moves by `t`.
  static UIMatrix Translate(Vec2 t) { UIMatrix m; m.o = t; return m; }
  /// Scales each axis.
  static UIMatrix Scale(Vec2 s) { UIMatrix m; m.x = {s.x, 0}; m.y = {0, s.y}; return m; }
  /// Counter-clockwise on screen for positive degrees.
  static UIMatrix Rotate(float degrees) {
    float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    UIMatrix m;
    m.x = {c, s};
    m.y = {-s, c};
    return m;
  }
};

/// An axis-aligned rectangle in some UI space.
struct UIRect {
  float x = 0, y = 0, width = 0, height = 0;
  /// Corners, size and centre of the rectangle.
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  /// True on or inside the edges.
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  /// The overlap of two rectangles; zero size when they do not meet.
  static UIRect Intersect(const UIRect& a, const UIRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  friend bool operator==(const UIRect&, const UIRect&) = default;
};

}  // namespace tiptoe
