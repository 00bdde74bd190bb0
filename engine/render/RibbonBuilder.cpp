/*
 * Builds a camera-facing strip by pushing two vertices per point, offset to either side by half
 * the width, then joining neighbouring pairs with two triangles. The side comes from the cross
 * product of the path's tangent and the direction to the eye.
 */
#include "engine/render/RibbonBuilder.h"

#include <cmath>

#include "engine/render/Mesh.h"

namespace tiptoe {

void RibbonBuilder::Append(Mesh& mesh, const Point* points, int count, bool loop, const RenderView& view) {
  if (count < 2) return;
  auto& vertices = mesh.EditVertices();
  auto& indices = mesh.EditIndices();
  // Indices start after the vertices already in the mesh, so several strips can share it.
  const uint32_t first = static_cast<uint32_t>(vertices.size());
  // A loop emits its first point twice, at u = 0 and u = 1, so the texture does not run backwards
  // over the closing quad: 4 points give 5 pairs and 4 quads.
  const int n = loop ? count + 1 : count;
  float total = 0;
  for (int i = 1; i < n; ++i) total += glm::length(points[i % count].position - points[i - 1].position);
  float along = 0;
  Vec3 lastSide = view.right;
  for (int i = 0; i < n; ++i) {
    const Point& p = points[i % count];
    if (i > 0) along += glm::length(p.position - points[i - 1].position);
    Vec3 prev, next;
    if (loop) {
      prev = points[(i - 1 + count) % count].position;
      next = points[(i + 1) % count].position;
    } else {
      prev = points[i > 0 ? i - 1 : 0].position;
      next = points[i + 1 < count ? i + 1 : count - 1].position;
    }
    Vec3 tangent = next - prev;
    Vec3 toEye = view.orthographic ? -view.forward : view.position - p.position;
    Vec3 side = glm::cross(tangent, toEye);
    float len = glm::length(side);
    // A segment pointing straight at the eye has no side; keep the last one.
    side = len > 1e-6f ? side / len : lastSide;
    lastSide = side;
    Vec3 half = side * (p.width * 0.5f);
    // Points that all coincide have zero total length; u stays 0 instead of dividing by it.
    float u = total > 0 ? along / total : 0;
    Vec3 normal = Normalized(toEye);
    vertices.push_back({p.position - half, normal, Vec2(u, 0), p.color});
    vertices.push_back({p.position + half, normal, Vec2(u, 1), p.color});
  }
  for (int i = 0; i + 1 < n; ++i) {
    uint32_t a = first + 2 * i;
    indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

}  // namespace tiptoe
