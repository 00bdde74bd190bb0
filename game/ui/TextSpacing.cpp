/*
 * Shifts finished text vertices sideways by their column, then moves the line back to suit its
 * alignment.
 */
#include "game/ui/TextSpacing.h"

#include "engine/ui/Text.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(TextSpacing, [](auto& t) { t.Field("Spacing", &TextSpacing::Spacing); })

void TextSpacing::ModifyMesh(UIMesh& mesh, const Graphic& graphic) {
  const auto* text = dynamic_cast<const Text*>(&graphic);
  if (!text) return;
  int col = static_cast<int>(text->alignment) % 3;  // 0 left, 1 centre, 2 right
  for (UIMeshPart& part : mesh.parts)
    for (UIVertex& v : part.vertices) {
      if (v.column < 0) continue;
      // Five characters have four gaps: Spacing 2 grows the line by 8, so centred columns move -4,
      // -2, 0, 2, 4.
      float grow = Spacing * static_cast<float>(v.lineLength - 1);
      float shift = col == 0 ? 0 : col == 1 ? -grow / 2 : -grow;
      v.position.x += Spacing * static_cast<float>(v.column) + shift;
    }
}

}  // namespace tiptoe
