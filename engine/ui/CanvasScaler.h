#pragma once
// Scales a root canvas to a reference resolution: canvas units are chosen so
// that the screen measures the reference width (match 0), the reference
// height (match 1), or a logarithmic blend of both in between.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class CanvasScaler : public Component {
  TIPTOE_COMPONENT(CanvasScaler)

 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  /// Pixels per canvas unit on a screen of this size.
  float ScaleFactorFor(int screenWidth, int screenHeight) const;
};

/// Marks a canvas whose graphics take part in UI ray casts. A form without
/// one gets it added, but every canvas under a ray-cast root canvas is hit.
class GraphicRaycaster : public Component {
  TIPTOE_COMPONENT(GraphicRaycaster)
};

}  // namespace tiptoe
