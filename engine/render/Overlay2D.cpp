/*
 * Gathers 2D triangles in one vertex list and cuts it into batches, each a run of consecutive
 * vertices with the same texture and clip. Draw calls get their batch from BatchFor, append
 * vertices and raise its count by the same number. Only the last batch can grow, which keeps the
 * drawing order.
 */
#include "engine/render/Overlay2D.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tiptoe {

// Rounds outwards to whole pixels: x 10.4 with width 5.2 ends at 15.6, giving left 10 and width 6.
// Negative sizes become 0.
void Overlay2D::SetClip(const PixelRect& r) {
  _clipped = true;
  _clip[0] = static_cast<int>(std::floor(r.x));
  _clip[1] = static_cast<int>(std::floor(r.y));
  _clip[2] = std::max(0, static_cast<int>(std::ceil(r.x + r.width)) - _clip[0]);
  _clip[3] = std::max(0, static_cast<int>(std::ceil(r.y + r.height)) - _clip[1]);
}

void Overlay2D::ClearClip() { _clipped = false; }

// Must run before the vertices are appended, because a new batch starts at the current end of the
// list.
OverlayBatch& Overlay2D::BatchFor(const Texture* texture) {
  if (!_batches.empty()) {
    OverlayBatch& last = _batches.back();
    bool sameClip = last.clipped == _clipped &&
                    (!_clipped || (last.clipX == _clip[0] && last.clipY == _clip[1] &&
                                   last.clipWidth == _clip[2] && last.clipHeight == _clip[3]));
    if (last.texture == texture && sameClip) return last;
  }
  OverlayBatch b;
  b.firstVertex = static_cast<int>(_vertices.size());
  b.texture = texture;
  b.clipped = _clipped;
  b.clipX = _clip[0];
  b.clipY = _clip[1];
  b.clipWidth = _clip[2];
  b.clipHeight = _clip[3];
  _batches.push_back(b);
  return _batches.back();
}

void Overlay2D::DrawRect(const PixelRect& r, const Color& color, const Texture* texture, const PixelRect& uv) {
  const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
  DrawQuad(corners, uvs, color, texture);
}

void Overlay2D::DrawQuad(const Vec2 corners[4], const Vec2 uvs[4], const Color& color, const Texture* texture) {
  OverlayBatch& batch = BatchFor(texture);
  // Corners go around the quad in order; both triangles share the diagonal from 0 to 2.
  for (int i : {0, 1, 2, 0, 2, 3}) _vertices.push_back({corners[i], uvs[i], color});
  batch.vertexCount += 6;
}

void Overlay2D::DrawTriangles(const OverlayVertex* vertices, int count, const Texture* texture) {
  assert(count >= 0 && count % 3 == 0 && "DrawTriangles takes whole triangles");
  assert((vertices || count == 0) && "DrawTriangles given no vertices");
  // With asserts compiled out, a count of 8 is cut to 6. Returning before BatchFor avoids an empty
  // batch.
  count -= count % 3;
  if (count <= 0) return;
  OverlayBatch& batch = BatchFor(texture);
  _vertices.insert(_vertices.end(), vertices, vertices + count);
  batch.vertexCount += count;
}

void Overlay2D::Clear() {
  _vertices.clear();
  _batches.clear();
  _clipped = false;
}

}  // namespace tiptoe
