#pragma once
// A UI layer's hook into the 2D pass; see Overlay2D.h and
// RenderSystem::AddOverlaySource.
namespace tiptoe {

class Overlay2D;

/// Something that draws into the overlay while the render system draws a frame.
class OverlaySource {
 public:
  virtual ~OverlaySource() = default;
  /// Adds this frame's 2D draws to `overlay`.
  virtual void DrawOverlay(Overlay2D& overlay) = 0;
};

}  // namespace tiptoe
