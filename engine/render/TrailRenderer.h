#pragma once
// A streak left behind a moving object: the object's world position is
// recorded after every frame's LateUpdate phase while `emitting`, each point
// living `time` seconds; the strip runs from the object (start width, gradient
// at 0) to the oldest point (end width, gradient at 1).
// Template fields (besides "material", "materials", "color"):
//   "time"               seconds a point lives (5)
//   "startWidth", "endWidth"   world units (1, 0)
//   "colorGradient"      Gradient over the length (white)
//   "minVertexDistance"  world units the object moves before a new point (0.1)
//   "emitting"           records new points (true)
// Without a material it draws with "Materials/Trail" (unlit, vertex colour, alpha).
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/RibbonBuilder.h"
#include "engine/render/Renderer.h"

namespace tiptoe {

class TrailRenderer : public Renderer {
  TIPTOE_COMPONENT(TrailRenderer)

 public:
  /// Seconds each recorded point lives.
  float time() const { return _time; }
  void SetTime(float seconds) { _time = seconds; }
  /// Widths in world units at the object and at the oldest point.
  float startWidth() const { return _startWidth; }
  float endWidth() const { return _endWidth; }
  void SetWidth(float start, float end) { _startWidth = start, _endWidth = end; }
  /// Colour along the streak, 0 at the object, 1 at the oldest point.
  const Gradient& colorGradient() const { return _gradient; }
  void SetColorGradient(Gradient g) { _gradient = std::move(g); }
  /// World units the object moves before a new point is recorded.
  float minVertexDistance() const { return _minVertexDistance; }
  void SetMinVertexDistance(float d) { _minVertexDistance = d; }
  /// Whether new points are recorded; old ones still expire.
  bool emitting() const { return _emitting; }
  void SetEmitting(bool on) { _emitting = on; }

  /// Forgets every recorded point (the streak vanishes at once).
  void Clear() { _samples.clear(); }
  /// Recorded points, oldest first (the object's current position is not among them).
  int positionCount() const { return static_cast<int>(_samples.size()); }
  /// The recorded point at `index`; the origin outside 0..positionCount()-1.
  Vec3 GetPosition(int index) const;

  void OnEnable() override;
  void LateUpdate() override;
  int ExecutionOrder() const override { return 1000; }  // after whatever moves the object
  const Mesh* PrepareDraw(const RenderView& view, Mat4& model) override;
  std::shared_ptr<Material> DefaultMaterial() const override;

 private:
  friend struct TrailRendererFields;
  struct Sample {
    Vec3 position;
    double time;
  };
  void DropExpired(double now);

  float _time = 5;
  float _startWidth = 1;
  float _endWidth = 0;
  Gradient _gradient;
  float _minVertexDistance = 0.1f;
  bool _emitting = true;
  std::vector<Sample> _samples;
  Mesh _mesh{"TrailRenderer"};
  std::vector<RibbonBuilder::Point> _points;
};

}  // namespace tiptoe
