/*
 * Draws a set of rectangles and circles in one colour and accepts raycasts only inside them; both
 * methods walk the same two lists, so the visible and the touchable area stay together.
 */
#include "game/ui/MutiRect.h"

#include <cmath>

#include "engine/ui/UIFields.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(MutiRect, [](auto& t) {
  BaseField(t, "color", &Graphic::color);
  BaseField(t, "raycastTarget", &Graphic::raycastTarget);
})

bool MutiRect::IsRaycastLocationValid(Vec2 local, const UIRect&) const {
  for (const UIRect& r : _rects)
    if (r.Contains(local)) return true;
  for (const Circle& c : _circles)
    if (glm::length(local - c.center) <= c.radius) return true;
  // With both lists empty nothing is hit.
  return false;
}

void MutiRect::BuildMesh(UIMesh& mesh, const UIRect&, float pixelsPerUnit) const {
  UIMeshPart& part = mesh.Part(nullptr);
  for (const UIRect& r : _rects) UIMesh::AddQuad(part, r.min(), r.max(), {0, 0}, {1, 1}, color);
  // A radius of 50 at 2 pixels per unit gives 50 segments; a tiny circle still gets 12 and a huge
  // one stops at 96.
  for (const Circle& c : _circles) {
    // Enough segments that the edge looks round at this screen size.
    int segments = std::clamp(static_cast<int>(c.radius * pixelsPerUnit / 2), 12, 96);
    for (int i = 0; i < segments; ++i) {
      float a0 = 2 * 3.14159265f * i / segments, a1 = 2 * 3.14159265f * (i + 1) / segments;
      // Each segment is a separate triangle, so the centre is repeated every time.
      part.vertices.push_back({c.center, {0.5f, 0.5f}, color});
      part.vertices.push_back({c.center + c.radius * Vec2(std::cos(a0), std::sin(a0)), {0.5f, 0.5f}, color});
      part.vertices.push_back({c.center + c.radius * Vec2(std::cos(a1), std::sin(a1)), {0.5f, 0.5f}, color});
    }
  }
}

}  // namespace tiptoe
