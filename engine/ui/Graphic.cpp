/*
 * Builds the triangle meshes of graphics and runs the mesh modifiers over them. Rebuild empties
 * the mesh, lets the graphic's BuildMesh fill it, then passes it to the enabled modifiers in
 * component order. A mesh groups its vertices by texture and recycles emptied parts.
 */
#include "engine/ui/Graphic.h"

#include <utility>

namespace tiptoe {

// The reference holds only until the next call that adds a part, since the vector may move its
// elements.
UIMeshPart& UIMesh::Part(const Texture* texture) {
  for (auto& p : parts)
    if (p.texture == texture) return p;
  if (_spare.empty()) {
    parts.push_back({texture, {}});
  } else {
    parts.push_back(std::move(_spare.back()));
    _spare.pop_back();
    parts.back().texture = texture;
  }
  return parts.back();
}

void UIMesh::Clear() {
  for (UIMeshPart& p : parts) {
    p.vertices.clear();
    _spare.push_back(std::move(p));
  }
  parts.clear();
}

void UIMesh::AddQuad(UIMeshPart& part, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color) {
  UIVertex bl{min, uvMin, color}, tl{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
  UIVertex tr{max, uvMax, color}, br{{max.x, min.y}, {uvMax.x, uvMin.y}, color};
  // Six vertices per quad, with corners bl and tr repeated.
  part.vertices.insert(part.vertices.end(), {bl, tl, tr, bl, tr, br});
}

size_t UIMesh::VertexCount() const {
  size_t n = 0;
  for (const auto& p : parts) n += p.vertices.size();
  return n;
}

bool Graphic::HasMeshModifiers() const {
  const GameObject* go = gameObject();
  // Most graphics have none: remember that while the component list stays.
  if (_modifiersStamp != go->componentsStamp()) {
    // The stamp covers only which components exist; whether a modifier is enabled is checked on
    // each call below.
    _modifiersStamp = go->componentsStamp();
    _hasModifiers = false;
    for (const auto& c : go->components()) _hasModifiers = _hasModifiers || dynamic_cast<IMeshModifier*>(c.get());
  }
  if (!_hasModifiers) return false;
  for (const auto& c : go->components())
    if (dynamic_cast<IMeshModifier*>(c.get()) && c->enabled()) return true;
  return false;
}

void Graphic::Rebuild(UIMesh& mesh, const UIRect& rect, float pixelsPerUnit) const {
  mesh.Clear();
  BuildMesh(mesh, rect, pixelsPerUnit);
  if (!HasMeshModifiers()) return;
  // Each modifier sees the edits of those before it.
  for (const auto& c : gameObject()->components())
    if (auto* modifier = dynamic_cast<IMeshModifier*>(c.get()); modifier && c->enabled()) modifier->ModifyMesh(mesh, *this);
}

void Graphic::BuildMesh(UIMesh& mesh, const UIRect& rect, float) const {
  UIMesh::AddQuad(mesh.Part(nullptr), rect.min(), rect.max(), {0, 0}, {1, 1}, color);
}

}  // namespace tiptoe
