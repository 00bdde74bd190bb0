#pragma once
// A ModifiedShadow that draws its copies in the eight directions around the graphic.
#include <vector>

#include "game/ui/ModifiedShadow.h"

namespace tiptoe {

/// Copies in the eight directions.
class Outline8 : public ModifiedShadow {
  TIPTOE_COMPONENT(Outline8)

 protected:
  void Offsets(std::vector<Vec2>& out) const override;
};

}  // namespace tiptoe
