#pragma once
// Turns a polyline into a strip of quads that faces the camera: what lines,
// lasers and trails draw. Each point gets its own width and colour; u runs
// 0..1 along the strip, v is 0 on one edge and 1 on the other.
#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "engine/render/FrameData.h"

namespace tiptoe {

class Mesh;

class RibbonBuilder {
 public:
  struct Point {
    Vec3 position{0};
    float width = 1;
    Color color = Color::White();
  };
  /// Appends the strip to `mesh` (world space). `loop` joins the last point
  /// back to the first. Fewer than two points add nothing.
  static void Append(Mesh& mesh, const Point* points, int count, bool loop, const RenderView& view);
};

}  // namespace tiptoe
