#pragma once
// A ModifiedShadow that draws its copies on a grid around the graphic.
#include <vector>

#include "game/ui/ModifiedShadow.h"

namespace tiptoe {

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

}  // namespace tiptoe
