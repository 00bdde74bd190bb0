#include "engine/render/LocalLightBounds.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace tiptoe {
namespace {

struct Box {
  Vec3 min{1e30f}, max{-1e30f};
  bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  void Add(const Box& b) {
    min = glm::min(min, b.min);
    max = glm::max(max, b.max);
  }
};

Box Around(const Vec3& centre, const Vec3& half) { return {centre - half, centre + half}; }

Box Intersect(const Box& a, const Box& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// The world box of a mesh box under an affine model matrix.
Box WorldBox(const Bounds& bounds, const Mat4& model) {
  const Vec3 centre = Vec3(model * Vec4(bounds.center(), 1));
  const Vec3 e = bounds.extents();
  Vec3 half(0);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) half[row] += std::abs(model[col][row]) * e[col];
  return Around(centre, half);
}

// The box around a disc of radius `r` at `centre` facing `axis` (unit length).
Box DiscBox(const Vec3& centre, const Vec3& axis, float r) {
  const Vec3 half(r * std::sqrt(std::max(0.f, 1 - axis.x * axis.x)), r * std::sqrt(std::max(0.f, 1 - axis.y * axis.y)),
                  r * std::sqrt(std::max(0.f, 1 - axis.z * axis.z)));
  return Around(centre, half);
}

// What a light can reach of `world`: within its range and, for a spot,
// within its cone, whose part along `world` is bounded by the discs where the
// box's reach along the axis begins and ends.
Box LitPart(const Box& world, const LightData& light) {
  const Box sphere = Around(light.position, Vec3(light.range));
  Box lit = Intersect(world, sphere);
  if (lit.empty() || light.cosOuter < -1.5f) return lit;
  const float c = light.cosOuter;
  if (c < 0.05f) return lit;  // a cone this wide is bounded by its range alone
  const float tanHalf = std::sqrt(std::max(0.f, 1 - c * c)) / c;
  const Vec3& d = light.direction;
  const Vec3 centre = (world.min + world.max) * 0.5f, half = (world.max - world.min) * 0.5f;
  const float mid = glm::dot(centre - light.position, d);
  const float reach = std::abs(d.x) * half.x + std::abs(d.y) * half.y + std::abs(d.z) * half.z;
  const float a0 = std::max(0.f, mid - reach), a1 = std::min(light.range, mid + reach);
  if (a0 > a1) return Box{};
  Box cone = DiscBox(light.position + d * a0, d, a0 * tanHalf);
  cone.Add(DiscBox(light.position + d * a1, d, a1 * tanHalf));
  return Intersect(lit, cone);
}

}  // namespace

bool LocalLightRect(const Bounds& bounds, const Mat4& model, const std::vector<LightData>& lights, const RenderView& view,
                    ScissorRect& out) {
  const Box world = WorldBox(bounds, model);
  Box lit;
  for (const LightData& light : lights) {
    const Box part = LitPart(world, light);
    if (!part.empty()) lit.Add(part);
  }
  if (lit.empty()) return false;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int i = 0; i < 8; ++i) {
    const Vec3 p((i & 1) ? lit.max.x : lit.min.x, (i & 2) ? lit.max.y : lit.min.y, (i & 4) ? lit.max.z : lit.min.z);
    const Vec4 clip = view.viewProjection * Vec4(p, 1);
    if (clip.w <= 1e-4f) {  // behind the eye: the projection says nothing, take the whole target
      out = {0, 0, view.width, view.height};
      return true;
    }
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(view.width);
    const float y = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(view.height);
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  // A pixel is shaded when its centre is covered: one pixel more on each side.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(view.width, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(view.height, static_cast<int>(std::ceil(y1)) + 1);
  if (ix1 <= ix0 || iy1 <= iy0) return false;
  out = {ix0, iy0, ix1 - ix0, iy1 - iy0};
  return true;
}

}  // namespace tiptoe
