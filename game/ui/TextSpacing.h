#pragma once
// Adds `Spacing` canvas units between the characters of each line of a
// text, keeping the line where its horizontal alignment puts it (a centred
// line grows both ways, a right-aligned one to the left).
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace tiptoe {

class TextSpacing : public Component, public IMeshModifier {
  TIPTOE_COMPONENT(TextSpacing)

 public:
  float Spacing = 1;
  void ModifyMesh(UIMesh& mesh, const Graphic& graphic) override;
};

}  // namespace tiptoe
