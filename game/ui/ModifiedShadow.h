#pragma once
// UI vertex effects carried by templates; the UI system applies them whenever
// it builds a graphic's mesh. ModifiedShadow draws one copy of the graphic
// under it, offset by effectDistance in effectColor (times the graphic's own
// alpha when useGraphicAlpha); the outlines draw several such copies.
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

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

/// Copies on a grid of (2 x halfX + 1) by (2 x halfY + 1) offsets spanning
/// +-effectDistance, the centre left out; the half counts capped at maxHalfSampleCount.
class BoxOutline : public ModifiedShadow {
  TIPTOE_COMPONENT(BoxOutline)

 public:
  static constexpr int maxHalfSampleCount = 20;
  int m_halfSampleCountX = 1;
  int m_halfSampleCountY = 1;

 protected:
  void Offsets(std::vector<Vec2>& out) const override;
};

/// Copies on `m_circleCount` circles out to effectDistance: `m_firstSample` on
/// the innermost and `m_sampleIncrement` more on each further one.
class CircleOutline : public ModifiedShadow {
  TIPTOE_COMPONENT(CircleOutline)

 public:
  int m_circleCount = 2;
  int m_firstSample = 4;
  int m_sampleIncrement = 2;

 protected:
  void Offsets(std::vector<Vec2>& out) const override;
};

/// Copies in the eight directions.
class Outline8 : public ModifiedShadow {
  TIPTOE_COMPONENT(Outline8)

 protected:
  void Offsets(std::vector<Vec2>& out) const override;
};

}  // namespace tiptoe
