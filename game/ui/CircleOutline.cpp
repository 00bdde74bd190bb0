/*
 * Computes the rings of copy offsets that ModifiedShadow::ModifyMesh stamps under the graphic.
 */
#include "game/ui/CircleOutline.h"

#include <algorithm>
#include <cmath>

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(CircleOutline, [](auto& t) {
  DescribeShadow(t);
  t.Field("m_circleCount", &CircleOutline::m_circleCount);
  t.Field("m_firstSample", &CircleOutline::m_firstSample);
  t.Field("m_sampleIncrement", &CircleOutline::m_sampleIncrement);
})

void CircleOutline::Offsets(std::vector<Vec2>& out) const {
  int circles = std::max(1, m_circleCount);
  for (int c = 1; c <= circles; ++c) {
    // Radii grow evenly and the last equals effectDistance; unequal components make ellipses. The
    // default fields with distance (2, 2) give 4 copies at radius 1 and 6 at radius 2.
    float rx = effectDistance.x * c / circles, ry = effectDistance.y * c / circles;
    int samples = std::max(1, m_firstSample + (c - 1) * m_sampleIncrement);
    for (int s = 0; s < samples; ++s) {
      float a = 2 * 3.14159265f * s / samples;
      out.push_back({rx * std::cos(a), ry * std::sin(a)});
    }
  }
}

}  // namespace tiptoe
