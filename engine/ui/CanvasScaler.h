#pragma once
// Scales a root canvas to a reference resolution: canvas units are chosen so
// that the screen measures the reference width (match 0), the reference
// height (match 1), or a logarithmic blend of both in between. With
// `expand` set the match is ignored and the whole reference rectangle fits
// on the screen, the canvas growing in the direction the screen has to spare
// (wider on a tablet, taller on a tall phone).
//
// Template fields: "referenceResolution", "matchWidthOrHeight", "expand".
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class CanvasScaler : public Component {
  TIPTOE_COMPONENT(CanvasScaler)

 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  bool expand = false;

  /// Pixels per canvas unit on a screen of this size.
  float ScaleFactorFor(int screenWidth, int screenHeight) const;
};

/// Marks a canvas whose graphics take part in UI ray casts. A form without
/// one gets it added, but every canvas under a ray-cast root canvas is hit.
class GraphicRaycaster : public Component {
  TIPTOE_COMPONENT(GraphicRaycaster)
};

}  // namespace tiptoe
