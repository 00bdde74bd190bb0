#pragma once
// UI vertex effects carried by templates; the UI system applies them whenever
// it builds a graphic's mesh. ModifiedShadow draws one copy of the graphic
// under it, offset by effectDistance in effectColor (times the graphic's own
// alpha when useGraphicAlpha); the outlines (BoxOutline, CircleOutline,
// Outline8) draw several such copies.
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIFields.h"

namespace tiptoe {

class ModifiedShadow : public Component, public IMeshModifier {
  TIPTOE_COMPONENT(ModifiedShadow)

 public:
  Color effectColor = Color(0, 0, 0, 0.5f);
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;

  void ModifyMesh(UIMesh& mesh, const Graphic& graphic) override;

 protected:
  /// Appends the offsets of the copies, drawn in this order under the original.
  virtual void Offsets(std::vector<Vec2>& out) const { out.push_back(effectDistance); }

 private:
  std::vector<Vec2> _offsets;  ///< kept between builds: meshes are built every frame
};

/// Registers the fields every shadow and outline shares.
template <class T>
void DescribeShadow(ComponentType<T>& t) {
  BaseField(t, "effectColor", &ModifiedShadow::effectColor);
  BaseField(t, "effectDistance", &ModifiedShadow::effectDistance);
  BaseField(t, "useGraphicAlpha", &ModifiedShadow::useGraphicAlpha);
}

}  // namespace tiptoe
