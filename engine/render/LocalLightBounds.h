#pragma once
// Where on screen spot and point lights can light a draw. A software renderer
// pays for every pixel a lit shader runs on; the night spot light reaches only
// a small pool, so the backend draws the scene without local lights first and
// then redraws only what they can reach, cut to this rectangle. Outside it the
// lights add exactly nothing (a spot's cone and every light's range end in
// zeros), so the two passes give the same picture as one.
#include <vector>

#include "engine/render/FrameData.h"

namespace tiptoe {

struct Bounds;

/// Pixels of the render target, origin bottom left (as glScissor takes them).
struct ScissorRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// The target rectangle that holds every pixel of a draw (mesh box `bounds`
/// placed by `model`) that one of `lights` can reach, seen through `view`;
/// false when none can reach it. Conservative: the rectangle may be larger.
bool LocalLightRect(const Bounds& bounds, const Mat4& model, const std::vector<LightData>& lights, const RenderView& view,
                    ScissorRect& out);

}  // namespace tiptoe
