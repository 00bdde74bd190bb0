#pragma once
// Draws a mesh with the object's transform. Template fields (besides the
// shared "material", "materials", "color" of every renderer):
//   "mesh"  name of a built-in mesh: "Box", "Sphere", "Capsule", "Cylinder",
//           "Plane", "Quad" or "SightFan" (see PrimitiveMeshes.h)
// Without a material it draws with "Materials/Standard" (lit white).
#include <memory>
#include <string_view>

#include "engine/render/Renderer.h"

namespace tiptoe {

class MeshRenderer : public Renderer {
  TIPTOE_COMPONENT(MeshRenderer)

 public:
  /// The shared mesh drawn; nothing is drawn without one.
  const std::shared_ptr<const Mesh>& mesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }
  /// A built-in mesh by name; false (and no change) for an unknown name.
  bool SetMesh(std::string_view builtinName);

  const Mesh* PrepareDraw(const RenderView& view, Mat4& model) override;

 private:
  friend struct MeshRendererFields;
  std::shared_ptr<const Mesh> _mesh;
};

}  // namespace tiptoe
