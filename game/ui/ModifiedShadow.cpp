#include "game/ui/ModifiedShadow.h"

#include <cmath>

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
  std::vector<Vec2> offsets = Offsets();
  if (offsets.empty()) return;
  for (UIMeshPart& part : mesh.parts) {
    const std::vector<UIVertex> original = part.vertices;
    std::vector<UIVertex> out;
    out.reserve(original.size() * (offsets.size() + 1));
    for (const Vec2& o : offsets)
      for (UIVertex v : original) {
        v.position += o;
        float a = useGraphicAlpha ? effectColor.a * v.color.a : effectColor.a;
        v.color = Color(effectColor.r, effectColor.g, effectColor.b, a);
        out.push_back(v);
      }
    out.insert(out.end(), original.begin(), original.end());
    part.vertices = std::move(out);
  }
}

std::vector<Vec2> BoxOutline::Offsets() const {
  int hx = std::clamp(m_halfSampleCountX, 1, maxHalfSampleCount);
  int hy = std::clamp(m_halfSampleCountY, 1, maxHalfSampleCount);
  std::vector<Vec2> out;
  for (int x = -hx; x <= hx; ++x)
    for (int y = -hy; y <= hy; ++y)
      if (x != 0 || y != 0) out.push_back({effectDistance.x * x / hx, effectDistance.y * y / hy});
  return out;
}

std::vector<Vec2> CircleOutline::Offsets() const {
  std::vector<Vec2> out;
  int circles = std::max(1, m_circleCount);
  for (int c = 1; c <= circles; ++c) {
    float rx = effectDistance.x * c / circles, ry = effectDistance.y * c / circles;
    int samples = std::max(1, m_firstSample + (c - 1) * m_sampleIncrement);
    for (int s = 0; s < samples; ++s) {
      float a = 2 * 3.14159265f * s / samples;
      out.push_back({rx * std::cos(a), ry * std::sin(a)});
    }
  }
  return out;
}

std::vector<Vec2> Outline8::Offsets() const {
  const float x = effectDistance.x, y = effectDistance.y;
  return {{x, y}, {x, 0}, {x, -y}, {0, -y}, {-x, -y}, {-x, 0}, {-x, y}, {0, y}};
}

}  // namespace tiptoe
