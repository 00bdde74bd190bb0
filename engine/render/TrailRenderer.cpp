/*
 * Keeps a time-ordered list of where an object has been and rebuilds a ribbon mesh from it for
 * each draw. LateUpdate adds samples at the back and DropExpired trims the front, so the list
 * stays oldest first. PrepareDraw walks it backwards, putting the live position in front when
 * needed.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace tiptoe {

Vec3 TrailRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? _samples[index].position : Vec3(0);
}

void TrailRenderer::OnEnable() {
  // Turning up somewhere else must not draw a streak across the level.
  Clear();
}

void TrailRenderer::DropExpired(double now) {
  // Samples are in time order, so the search can stop at the first live one. With _time 5 at now
  // 12, a sample from 7.0 goes and one from 7.5 stays.
  auto firstAlive = std::find_if(_samples.begin(), _samples.end(),
                                 [&](const Sample& s) { return now - s.time < _time; });
  _samples.erase(_samples.begin(), firstAlive);
}

void TrailRenderer::LateUpdate() {
  double now = Time::time();
  DropExpired(now);
  if (!_emitting) return;
  Vec3 p = transform()->position();
  if (_samples.empty() || glm::length(p - _samples.back().position) >= _minVertexDistance)
    _samples.push_back({p, now});
}

const Mesh* TrailRenderer::PrepareDraw(const RenderView& view, Mat4& model) {
  double now = Time::time();
  DropExpired(now);
  // Newest first: the head is the object itself while it emits.
  _points.clear();
  Vec3 head = transform()->position();
  // A head on top of the newest sample would add a zero-length segment, so it is left out.
  bool withHead = _emitting && (_samples.empty() || glm::length(head - _samples.back().position) > 1e-5f);
  const int n = static_cast<int>(_samples.size()) + (withHead ? 1 : 0);
  // Also keeps the division by n - 1 below away from zero.
  if (n < 2) return nullptr;
  for (int i = 0; i < n; ++i) {
    // With a head and 3 samples, i = 0 is the head, i = 1 reads _samples[2] and i = 3 reads
    // _samples[0].
    Vec3 p = withHead ? (i == 0 ? head : _samples[_samples.size() - i].position)
                      : _samples[_samples.size() - 1 - i].position;
    float t = static_cast<float>(i) / (n - 1);
    _points.push_back({p, _startWidth + (_endWidth - _startWidth) * t, _gradient.Evaluate(t)});
  }
  _mesh.Clear();
  RibbonBuilder::Append(_mesh, _points.data(), n, false, view);
  _mesh.Commit();
  // The points are already in world space.
  model = Mat4(1);
  return &_mesh;
}

std::shared_ptr<Material> TrailRenderer::DefaultMaterial() const { return Material::Load("Materials/Trail"); }

struct TrailRendererFields {
  static void Describe(ComponentType<TrailRenderer>& t) {
    Renderer::DescribeRendererFields(t);
    t.Field("time", &TrailRenderer::_time);
    t.Field("startWidth", &TrailRenderer::_startWidth);
    t.Field("endWidth", &TrailRenderer::_endWidth);
    t.Field("colorGradient", &TrailRenderer::_gradient);
    t.Field("minVertexDistance", &TrailRenderer::_minVertexDistance);
    t.Field("emitting", &TrailRenderer::_emitting);
  }
};

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::TrailRenderer, [](auto& t) { tiptoe::TrailRendererFields::Describe(t); })
