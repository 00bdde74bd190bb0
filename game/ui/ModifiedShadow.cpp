/*
 * Builds shadows and outlines by repeating a graphic's own vertices. ModifyMesh asks the virtual
 * Offsets for a list of shifts and writes one tinted copy per shift before the original in each
 * mesh part. The outline classes change only the shifts, so the vertex count grows with the number
 * of offsets they return.
 */
#include "game/ui/ModifiedShadow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/ui/UIFields.h"

namespace tiptoe {

namespace {
template <class T>
void DescribeShadow(ComponentType<T>& t) {
  BaseField(t, "effectColor", &ModifiedShadow::effectColor);
  BaseField(t, "effectDistance", &ModifiedShadow::effectDistance);
  BaseField(t, "useGraphicAlpha", &ModifiedShadow::useGraphicAlpha);
}
}  // namespace

TIPTOE_REGISTER_COMPONENT(ModifiedShadow, [](auto& t) { DescribeShadow(t); })
TIPTOE_REGISTER_COMPONENT(BoxOutline, [](auto& t) {
  DescribeShadow(t);
  t.Field("m_halfSampleCountX", &BoxOutline::m_halfSampleCountX);
  t.Field("m_halfSampleCountY", &BoxOutline::m_halfSampleCountY);
})
TIPTOE_REGISTER_COMPONENT(CircleOutline, [](auto& t) {
  DescribeShadow(t);
  t.Field("m_circleCount", &CircleOutline::m_circleCount);
  t.Field("m_firstSample", &CircleOutline::m_firstSample);
  t.Field("m_sampleIncrement", &CircleOutline::m_sampleIncrement);
})
TIPTOE_REGISTER_COMPONENT(Outline8, [](auto& t) { DescribeShadow(t); })

void ModifiedShadow::ModifyMesh(UIMesh& mesh, const Graphic&) {
  _offsets.clear();
  Offsets(_offsets);
  if (_offsets.empty()) return;
  const size_t copies = _offsets.size();
  for (UIMeshPart& part : mesh.parts) {
    // In place: the original moves to the end (drawn last, on top) and the
    // copies fill the room before it.
    std::vector<UIVertex>& v = part.vertices;
    const size_t n = v.size();
    // With 6 vertices and 2 offsets the buffer grows to 18: the copies take 0 to 5 and 6 to 11,
    // the original 12 to 17.
    v.resize(n * (copies + 1));
    std::copy_n(v.begin(), n, v.begin() + static_cast<std::ptrdiff_t>(copies * n));
    // Taken after the resize, which may move the buffer.
    const UIVertex* original = v.data() + copies * n;
    for (size_t k = 0; k < copies; ++k)
      for (size_t i = 0; i < n; ++i) {
        UIVertex& out = v[k * n + i];
        out = original[i];
        out.position += _offsets[k];
        float a = useGraphicAlpha ? effectColor.a * original[i].color.a : effectColor.a;
        out.color = Color(effectColor.r, effectColor.g, effectColor.b, a);
      }
  }
}

void BoxOutline::Offsets(std::vector<Vec2>& out) const {
  // The lower limit of 1 keeps the divisions below from dividing by zero. At the cap of 20 both
  // ways the grid gives 41 x 41 - 1 = 1680 copies.
  int hx = std::clamp(m_halfSampleCountX, 1, maxHalfSampleCount);
  int hy = std::clamp(m_halfSampleCountY, 1, maxHalfSampleCount);
  for (int x = -hx; x <= hx; ++x)
    for (int y = -hy; y <= hy; ++y)
      if (x != 0 || y != 0) out.push_back({effectDistance.x * x / hx, effectDistance.y * y / hy});
}

void CircleOutline::Offsets(std::vector<Vec2>& out) const {
  int circles = std::max(1, m_circleCount);
  for (int c = 1; c <= circles; ++c) {
    float rx = effectDistance.x * c / circles, ry = effectDistance.y * c / circles;
    // The default fields give 4 samples at half the distance and 6 at the full distance, 10 copies
    // in all.
    int samples = std::max(1, m_firstSample + (c - 1) * m_sampleIncrement);
    for (int s = 0; s < samples; ++s) {
      float a = 2 * 3.14159265f * s / samples;
      out.push_back({rx * std::cos(a), ry * std::sin(a)});
    }
  }
}

void Outline8::Offsets(std::vector<Vec2>& out) const {
  const float x = effectDistance.x, y = effectDistance.y;
  // The corners use the full x and y, so with both non-zero they lie farther out than the side
  // copies.
  out.insert(out.end(), {{x, y}, {x, 0}, {x, -y}, {0, -y}, {-x, -y}, {-x, 0}, {-x, y}, {0, y}});
}

}  // namespace tiptoe
