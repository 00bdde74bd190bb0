/*
 * Supplies eight fixed offsets, the corners and side midpoints of a box reaching effectDistance
 * from the centre.
 */
#include "game/ui/Outline8.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(Outline8, [](auto& t) { DescribeShadow(t); })

void Outline8::Offsets(std::vector<Vec2>& out) const {
  const float x = effectDistance.x, y = effectDistance.y;
  out.insert(out.end(), {{x, y}, {x, 0}, {x, -y}, {0, -y}, {-x, -y}, {-x, 0}, {-x, y}, {0, y}});
}

}  // namespace tiptoe
