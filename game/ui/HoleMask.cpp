#include "game/ui/HoleMask.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIFields.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(HoleMask, [](auto& t) {
  BaseField(t, "color", &Graphic::color);
  BaseField(t, "raycastTarget", &Graphic::raycastTarget);
  t.Field("holeRadius", &HoleMask::holeRadius);
  t.Field("edgeWidth", &HoleMask::edgeWidth);
})

namespace {

constexpr int kSegments = 64;
// Rings of the soft edge, as (share of the edge width, share of the colour's
// alpha): a smoothstep, so the hole fades out the way a spot light's pool does.
constexpr float kEdge[][2] = {{0.f, 0.f}, {0.25f, 0.156f}, {0.5f, 0.5f}, {0.75f, 0.844f}, {1.f, 1.f}};

UIVertex At(Vec2 p, const Color& c) { return UIVertex{p, Vec2(0), c}; }

}  // namespace

void HoleMask::BuildMesh(UIMesh& mesh, const UIRect& rect, float) const {
  UIMeshPart& part = mesh.Part(nullptr);
  const Vec2 centre(0);  // the pivot: the point the HUD places over the agent
  const float inner = std::max(0.f, holeRadius), edge = std::max(0.f, edgeWidth);
  // Beyond the edge the cover reaches every corner of the rectangle.
  float far = 0;
  for (Vec2 corner : {rect.min(), rect.max(), Vec2(rect.x, rect.y + rect.height), Vec2(rect.x + rect.width, rect.y)})
    far = std::max(far, glm::length(corner - centre));
  const float rim = inner + edge;
  far = std::max(far, rim) * 1.01f;
  auto direction = [](int s) {
    const float t = 6.2831853f * static_cast<float>(s % kSegments) / kSegments;
    return Vec2(std::cos(t), std::sin(t));
  };
  auto ring = [&](float radius, float alpha, float nextRadius, float nextAlpha) {
    if (nextRadius <= radius) return;
    const Color a(color.r, color.g, color.b, color.a * alpha), b(color.r, color.g, color.b, color.a * nextAlpha);
    for (int s = 0; s < kSegments; ++s) {
      const Vec2 d0 = direction(s), d1 = direction(s + 1);
      const UIVertex i0 = At(centre + d0 * radius, a), i1 = At(centre + d1 * radius, a);
      const UIVertex o0 = At(centre + d0 * nextRadius, b), o1 = At(centre + d1 * nextRadius, b);
      part.vertices.insert(part.vertices.end(), {i0, o0, o1, i0, o1, i1});
    }
  };
  constexpr int kRings = sizeof(kEdge) / sizeof(kEdge[0]);
  for (int k = 0; k + 1 < kRings; ++k)
    ring(inner + edge * kEdge[k][0], kEdge[k][1], inner + edge * kEdge[k + 1][0], kEdge[k + 1][1]);

  // The rest is one flat colour over nearly the whole screen: a software
  // renderer blends it fastest as a few large quads covering whole tiles, so
  // the rim's polygon is joined to the square around it, and that square to
  // the cover's far square by four bands. Each rim point goes straight out
  // to the square's side (the square's corners are rim points, a whole
  // number of segments round), so neighbouring pieces share exact vertices
  // and no pixel is blended twice.
  static_assert(kSegments % 8 == 0, "the square's corners must fall on rim points");
  const Color full = color;
  auto onSquare = [&](int s) {
    const Vec2 d = direction(s);
    if (s % (kSegments / 4) == kSegments / 8) return Vec2(d.x < 0 ? -rim : rim, d.y < 0 ? -rim : rim);
    if (std::abs(d.x) >= std::abs(d.y)) return Vec2(d.x < 0 ? -rim : rim, rim * d.y / std::abs(d.x));
    return Vec2(rim * d.x / std::abs(d.y), d.y < 0 ? -rim : rim);
  };
  auto band = [&](float x0, float y0, float x1, float y1) {
    const UIVertex a = At(centre + Vec2(x0, y0), full), b = At(centre + Vec2(x1, y0), full);
    const UIVertex c = At(centre + Vec2(x1, y1), full), d = At(centre + Vec2(x0, y1), full);
    part.vertices.insert(part.vertices.end(), {a, b, c, a, c, d});
  };
  if (rim <= 0) {  // no hole at all
    band(-far, -far, far, far);
    return;
  }
  for (int s = 0; s < kSegments; ++s) {
    const UIVertex i0 = At(centre + direction(s) * rim, full), i1 = At(centre + direction(s + 1) * rim, full);
    const UIVertex o0 = At(centre + onSquare(s), full), o1 = At(centre + onSquare(s + 1), full);
    part.vertices.insert(part.vertices.end(), {i0, o0, o1, i0, o1, i1});
  }
  band(-far, rim, far, far);     // above the square, corner to corner
  band(-far, -far, far, -rim);   // below it
  band(-far, -rim, -rim, rim);   // beside it
  band(rim, -rim, far, rim);
}

}  // namespace tiptoe
