#pragma once
// Tints a graphic with a colour gradient across its rectangle, horizontally
// or vertically, shifted by `_offset` (-1..1); the gradient colour replaces,
// adds to or multiplies the vertex colour. Registered as "Gradient" (the
// engine's colour-key class has that C++ name).
#include "engine/render/Gradient.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace tiptoe {

enum class GradientType { Horizontal = 0, Vertical = 1 };
enum class GradientBlendMode { Override = 0, Add = 1, Multiply = 2 };

class UIGradient : public Component, public IMeshModifier {
 public:
  static constexpr std::string_view kTypeName = "Gradient";
  std::string_view TypeName() const override { return kTypeName; }

  GradientType _gradientType = GradientType::Horizontal;
  GradientBlendMode _blendMode = GradientBlendMode::Multiply;
  float _offset = 0;
  Gradient _effectGradient{Color::Black(), Color::White()};

  void ModifyMesh(UIMesh& mesh, const Graphic& graphic) override;
};

}  // namespace tiptoe
