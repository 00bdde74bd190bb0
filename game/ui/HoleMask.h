#pragma once
// A dark cover over its whole rectangle with a round, soft-edged hole at its
// pivot: the night levels' mask, whose hole the HUD keeps over the agent. It
// is plain geometry in the graphic's colour, clear inside `holeRadius`,
// rising to the full colour over `edgeWidth` (canvas units), so a software
// renderer fetches no picture for it and draws nothing inside the hole.
//
// Template fields: "color", "raycastTarget", "holeRadius", "edgeWidth".
#include "engine/ui/Graphic.h"

namespace tiptoe {

class HoleMask : public Graphic {
  TIPTOE_COMPONENT(HoleMask)

 public:
  float holeRadius = 120;
  float edgeWidth = 240;

 protected:
  void BuildMesh(UIMesh& mesh, const UIRect& rect, float pixelsPerUnit) const override;
};

}  // namespace tiptoe
