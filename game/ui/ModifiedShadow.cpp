#include "game/ui/ModifiedShadow.h"

#include <algorithm>
#include <cstddef>

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(ModifiedShadow, [](auto& t) { DescribeShadow(t); })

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

}  // namespace tiptoe
