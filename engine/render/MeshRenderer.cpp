/*
 * Supplies a shared mesh and the object's world matrix for drawing, and reads the mesh name from a
 * template. An unknown name stops at SetMesh and comes back as a field error.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/PrimitiveMeshes.h"

namespace tiptoe {

// The result is tested before it is stored, so a failed lookup leaves the current mesh in place.
bool MeshRenderer::SetMesh(std::string_view builtinName) {
  auto mesh = PrimitiveMeshes::Get(builtinName);
  if (!mesh) return false;
  _mesh = std::move(mesh);
  return true;
}

// With no mesh, `model` is left untouched.
const Mesh* MeshRenderer::PrepareDraw(const RenderView&, Mat4& model) {
  if (!_mesh) return nullptr;
  model = transform()->localToWorldMatrix();
  return _mesh.get();
}

struct MeshRendererFields {
  static void Describe(ComponentType<MeshRenderer>& t) {
    Renderer::DescribeRendererFields(t);
    t.Custom("mesh", [](MeshRenderer& r, const JsonValue& v, FieldContext&, std::string& error) {
      if (!v.IsString()) {
        error = "expected the name of a built-in mesh";
        return false;
      }
      if (!r.SetMesh(std::string_view(v.AsString()))) {
        error = "no built-in mesh \"" + v.AsString() + "\"";
        return false;
      }
      return true;
    });
  }
};

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MeshRenderer, [](auto& t) { tiptoe::MeshRendererFields::Describe(t); })
