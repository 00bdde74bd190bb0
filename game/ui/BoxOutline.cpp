/*
 * Computes the grid of copy offsets that ModifiedShadow::ModifyMesh stamps under the graphic.
 */
#include "game/ui/BoxOutline.h"

#include <algorithm>

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(BoxOutline, [](auto& t) {
  DescribeShadow(t);
  t.Field("m_halfSampleCountX", &BoxOutline::m_halfSampleCountX);
  t.Field("m_halfSampleCountY", &BoxOutline::m_halfSampleCountY);
})

void BoxOutline::Offsets(std::vector<Vec2>& out) const {
  // At least 1, as the half counts are divisors below. Half counts 2 and 1 with distance (4, 3)
  // give x offsets -4, -2, 0, 2, 4 and 14 copies.
  int hx = std::clamp(m_halfSampleCountX, 1, maxHalfSampleCount);
  int hy = std::clamp(m_halfSampleCountY, 1, maxHalfSampleCount);
  for (int x = -hx; x <= hx; ++x)
    for (int y = -hy; y <= hy; ++y)
      if (x != 0 || y != 0) out.push_back({effectDistance.x * x / hx, effectDistance.y * y / hy});
}

}  // namespace tiptoe
