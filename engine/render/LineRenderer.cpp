/*
 * Rebuilds a ribbon mesh from the stored points whenever a draw is prepared. Each point is brought
 * to world space and given its blended width and colour, then RibbonBuilder turns the list into
 * geometry for the current view.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace tiptoe {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) count = 0;
  // Copied by value, since resize may move the storage.
  Vec3 fill = _positions.empty() ? Vec3(0) : _positions.back();
  _positions.resize(count, fill);
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? _positions[index] : Vec3(0);
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
  if (index >= 0 && index < positionCount()) _positions[index] = position;
}

const Mesh* LineRenderer::PrepareDraw(const RenderView& view, Mat4& model) {
  const int n = positionCount();
  // One point makes no segment, and n - 1 below would divide by zero.
  if (n < 2) return nullptr;
  _points.resize(n);
  const Mat4* toWorld = _useWorldSpace ? nullptr : &transform()->localToWorldMatrix();
  for (int i = 0; i < n; ++i) {
    // Goes by index, not distance: of five points, the second gets t = 0.25 however far apart they
    // are.
    float t = static_cast<float>(i) / (n - 1);
    auto& p = _points[i];
    p.position = toWorld ? Vec3(*toWorld * Vec4(_positions[i], 1)) : _positions[i];
    p.width = _startWidth + (_endWidth - _startWidth) * t;
    p.color = Color::Lerp(_startColor, _endColor, t);
  }
  _mesh.Clear();
  RibbonBuilder::Append(_mesh, _points.data(), n, _loop, view);
  _mesh.Commit();
  // The vertices are already in world space, so the object's matrix must not be applied again.
  model = Mat4(1);
  // Points to this renderer's own mesh, which the next call clears and refills.
  return &_mesh;
}

std::shared_ptr<Material> LineRenderer::DefaultMaterial() const { return Material::Load("Materials/Line"); }

struct LineRendererFields {
  static void Describe(ComponentType<LineRenderer>& t) {
    Renderer::DescribeRendererFields(t);
    t.Field("positions", &LineRenderer::_positions);
    t.Field("useWorldSpace", &LineRenderer::_useWorldSpace);
    t.Field("loop", &LineRenderer::_loop);
    t.Field("startWidth", &LineRenderer::_startWidth);
    t.Field("endWidth", &LineRenderer::_endWidth);
    t.Field("startColor", &LineRenderer::_startColor);
    t.Field("endColor", &LineRenderer::_endColor);
  }
};

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::LineRenderer, [](auto& t) { tiptoe::LineRendererFields::Describe(t); })
