#pragma once
// A ModifiedShadow that draws its copies on circles around the graphic.
#include <vector>

#include "game/ui/ModifiedShadow.h"

namespace tiptoe {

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

}  // namespace tiptoe
