#pragma once
// The 2D pass drawn last, over the world: what the UI layer puts on screen.
// Coordinates are screen pixels with the origin at the bottom left, y up (the
// same as Input and Camera::WorldToScreenPoint). Everything is alpha blended
// in submission order: submit back to front.
//
// Each frame the UI layer submits its quads, either directly at any time
// during the frame before the render phase, or from an OverlaySource that the
// render system calls while it draws (RenderSystem::AddOverlaySource). After
// the frame is drawn the list is emptied. Textures must stay alive until the
// frame has been drawn (the overlay holds plain pointers).
//
//   Overlay2D& ui = renderSystem->overlay();
//   ui.SetClip({0, 0, 540, 960});                        // a mask's rectangle
//   ui.DrawRect({20, 900, 200, 40}, Color(0, 0, 0, 0.5f));                 // panel
//   ui.DrawRect({24, 904, 32, 32}, Color::White(), coinIcon.get());          // image
//   ui.DrawRect({60, 904, 12, 20}, textColour, atlas.get(), glyphUv);       // a glyph (Alpha8 atlas)
//   ui.ClearClip();
//
// Alpha8 textures (glyph atlases) are read as coverage: the quad's colour with
// its alpha scaled by the texel. Rgba8 textures multiply the colour.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"

namespace tiptoe {

class Texture;

/// A rectangle in pixels (origin bottom left), or in texture space 0..1 for uv rectangles.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct OverlayVertex {
  Vec2 position{0};  ///< pixels
  Vec2 uv{0};
  Color color = Color::White();
};

/// A run of triangles drawn with one texture and one clip.
struct OverlayBatch {
  int firstVertex = 0;
  int vertexCount = 0;
  const Texture* texture = nullptr;  ///< nullptr: plain colour
  bool clipped = false;
  int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
};

class Overlay2D {
 public:
  /// Cuts everything submitted from now on to `rect` (pixels), until the next
  /// SetClip or ClearClip. Clips do not nest: intersect them yourself.
  void SetClip(const PixelRect& rect);
  /// Lets later submissions draw anywhere again.
  void ClearClip();

  /// An upright rectangle; `uv` picks the part of the texture (the whole by default).
  void DrawRect(const PixelRect& rect, const Color& color, const Texture* texture = nullptr,
                const PixelRect& uv = {0, 0, 1, 1});
  /// Any four corners in order around the quad (rotated or skewed images):
  /// bottom left, top left, top right, bottom right, with their uvs.
  void DrawQuad(const Vec2 corners[4], const Vec2 uvs[4], const Color& color, const Texture* texture = nullptr);
  /// Free triangles, three vertices each (radial fills, sliced images);
  /// `count` must be a multiple of three.
  void DrawTriangles(const OverlayVertex* vertices, int count, const Texture* texture = nullptr);

  /// Empties the list (the render system does this after drawing).
  void Clear();
  /// True when nothing was submitted since the last Clear.
  bool empty() const { return _vertices.empty(); }
  /// What was submitted, as vertices and per-texture batches over them.
  const std::vector<OverlayVertex>& vertices() const { return _vertices; }
  const std::vector<OverlayBatch>& batches() const { return _batches; }

 private:
  OverlayBatch& BatchFor(const Texture* texture);

  std::vector<OverlayVertex> _vertices;
  std::vector<OverlayBatch> _batches;
  bool _clipped = false;
  int _clip[4] = {0, 0, 0, 0};
};

}  // namespace tiptoe
