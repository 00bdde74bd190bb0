/*
 * Recolours a private copy of the renderer's mesh on each frame: Awake makes the copy, and Update
 * does nothing if there was no mesh to copy.
 */
#include "game/ui/ColorChangerVertex.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(ColorChangerVertex, nullptr)

void ColorChangerVertex::Awake() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh()) return;
  const Mesh& shared = *renderer->mesh();
  _mesh = std::make_shared<Mesh>(shared.name() + " (colours)");
  _mesh->Set(shared.vertices(), shared.indices());
  renderer->SetMesh(_mesh);
  _colors.assign(_mesh->vertices().size(), Color::White());
}

void ColorChangerVertex::Update() {
  if (!_mesh) return;
  float t = Time::timeSinceLevelLoad();
  auto& vertices = _mesh->EditVertices();
  for (size_t i = 0; i < vertices.size() && i < _colors.size(); ++i) {
    float m = glm::length(vertices[i].position);
    // abs folds the negative half of the sine back into the range 0 to 1. At m = 0 and t = 1 the
    // colour is about (0.84, 0.43, 0.93).
    _colors[i] = Color(std::abs(std::sin(m + t)), std::abs(std::sin(m + 0.45f * t)), std::abs(std::sin(m + 1.2f * t)), 1);
    vertices[i].color = _colors[i];
  }
  _mesh->Commit();
}

}  // namespace tiptoe
