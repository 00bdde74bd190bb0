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
  far = std::max(far, inner + edge) * 1.01f;  // the polygon's sides fall inside the circle: a little more
  auto ring = [&](float radius, float alpha, float nextRadius, float nextAlpha) {
    if (nextRadius <= radius) return;
    const Color a(color.r, color.g, color.b, color.a * alpha), b(color.r, color.g, color.b, color.a * nextAlpha);
    for (int s = 0; s < kSegments; ++s) {
      const float t0 = 6.2831853f * static_cast<float>(s) / kSegments, t1 = 6.2831853f * static_cast<float>(s + 1) / kSegments;
      const Vec2 d0(std::cos(t0), std::sin(t0)), d1(std::cos(t1), std::sin(t1));
      const UIVertex i0 = At(centre + d0 * radius, a), i1 = At(centre + d1 * radius, a);
      const UIVertex o0 = At(centre + d0 * nextRadius, b), o1 = At(centre + d1 * nextRadius, b);
      part.vertices.insert(part.vertices.end(), {i0, o0, o1, i0, o1, i1});
    }
  };
  constexpr int kRings = sizeof(kEdge) / sizeof(kEdge[0]);
  for (int k = 0; k + 1 < kRings; ++k)
    ring(inner + edge * kEdge[k][0], kEdge[k][1], inner + edge * kEdge[k + 1][0], kEdge[k + 1][1]);
  ring(inner + edge, 1.f, far, 1.f);
}

}  // namespace tiptoe
