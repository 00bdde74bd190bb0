/*
 * Recolours vertices by where they lie between the mesh's lowest and highest position on one axis,
 * measured first over all parts so that they share one gradient.
 */
#include "game/ui/UIGradient.h"

#include <algorithm>

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UIGradient, [](auto& t) {
  t.Enum("_gradientType", &UIGradient::_gradientType, {{"Horizontal", 0}, {"Vertical", 1}});
  t.Enum("_blendMode", &UIGradient::_blendMode, {{"Override", 0}, {"Add", 1}, {"Multiply", 2}});
  t.Field("_offset", &UIGradient::_offset);
  t.Field("_effectGradient", &UIGradient::_effectGradient);
})

void UIGradient::ModifyMesh(UIMesh& mesh, const Graphic&) {
  const int axis = _gradientType == GradientType::Horizontal ? 0 : 1;
  float lo = 1e30f, hi = -1e30f;
  for (const UIMeshPart& part : mesh.parts)
    for (const UIVertex& v : part.vertices) lo = std::min(lo, v.position[axis]), hi = std::max(hi, v.position[axis]);
  // A mesh without extent on this axis would divide by zero below.
  if (hi <= lo) return;
  for (UIMeshPart& part : mesh.parts)
    for (UIVertex& v : part.vertices) {
      // Of a span from 0 to 200, position 150 with offset 0.25 reads the gradient at 0.5.
      float t = std::clamp((v.position[axis] - lo) / (hi - lo) - _offset, 0.f, 1.f);
      Color g = _effectGradient.Evaluate(t);
      Color& c = v.color;
      switch (_blendMode) {
        case GradientBlendMode::Override: c = g; break;
        // Add keeps the vertex's own alpha; the other two modes bring in the gradient's.
        case GradientBlendMode::Add: c = Color(c.r + g.r, c.g + g.g, c.b + g.b, c.a); break;
        case GradientBlendMode::Multiply: c = Color(c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a); break;
      }
    }
}

}  // namespace tiptoe
