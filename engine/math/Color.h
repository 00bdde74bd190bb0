#pragma once
// RGBA colour, components 0..1, as content and materials write it.
#include <glm/glm.hpp>

namespace tiptoe {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  /// Components 0..1; opaque unless `a_` says otherwise.
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
  /// As a shader vector (r, g, b, a).
  glm::vec4 ToVec4() const { return {r, g, b, a}; }
  friend bool operator==(const Color&, const Color&) = default;

  /// Named opaque colours; Clear is transparent black.
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  /// From 0..255 bytes.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    // The float divisor avoids integer division: 128 becomes about 0.502, not 0.
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  /// Component-wise blend, `t` clamped to 0..1.
  static Color Lerp(const Color& x, const Color& y, float t) {
    // Keeps the blend between its ends: t = 1.5 acts as 1.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

}  // namespace tiptoe
