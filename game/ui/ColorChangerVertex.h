#pragma once
// A rainbow wave over a mesh: each frame every vertex gets the colour
// (|sin(m + t)|, |sin(m + 0.45 t)|, |sin(m + 1.2 t)|), m its distance from the
// mesh origin and t the time since the level was loaded. The mesh renderer
// gets its own copy of the mesh to colour.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Mesh;

class ColorChangerVertex : public Component {
  TIPTOE_COMPONENT(ColorChangerVertex)

 public:
  void Awake() override;
  void Update() override;
  const std::vector<Color>& colors() const { return _colors; }

 private:
  std::shared_ptr<Mesh> _mesh;
  std::vector<Color> _colors;
};

}  // namespace tiptoe
