#pragma once
// A polyline drawn as a camera-facing strip: lasers, wires. Width and colour
// run from the start values at the first point to the end values at the last.
// Template fields (besides "material", "materials", "color"):
//   "positions"      list of [x, y, z]
//   "useWorldSpace"  true: positions are world points; false: local to the object
//   "loop"           join the last point back to the first (false)
//   "startWidth", "endWidth"   world units (0.1)
//   "startColor", "endColor"   multiplied with the material's "_Color" (white)
// Without a material it draws with "Materials/Line" (unlit, vertex colour).
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RibbonBuilder.h"
#include "engine/render/Renderer.h"

namespace tiptoe {

class LineRenderer : public Renderer {
  TIPTOE_COMPONENT(LineRenderer)

 public:
  /// Points of the line, in order.
  int positionCount() const { return static_cast<int>(_positions.size()); }
  /// Grows with copies of the last point (or the origin), or cuts the tail.
  void SetPositionCount(int count);
  /// The point at `index`; the origin outside 0..positionCount()-1.
  Vec3 GetPosition(int index) const;
  /// Ignored for an index outside 0..positionCount()-1.
  void SetPosition(int index, const Vec3& position);
  /// Replaces every point (world or local, see useWorldSpace).
  void SetPositions(const std::vector<Vec3>& positions) { _positions = positions; }
  const std::vector<Vec3>& positions() const { return _positions; }

  /// True: points are world points; false: local to the object.
  bool useWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool on) { _useWorldSpace = on; }
  /// Whether the last point joins back to the first.
  bool loop() const { return _loop; }
  void SetLoop(bool on) { _loop = on; }
  /// Widths in world units at the first and the last point.
  float startWidth() const { return _startWidth; }
  float endWidth() const { return _endWidth; }
  void SetWidth(float start, float end) { _startWidth = start, _endWidth = end; }
  /// Colours at the first and the last point, times the material's "_Color".
  const Color& startColor() const { return _startColor; }
  const Color& endColor() const { return _endColor; }
  void SetColors(const Color& start, const Color& end) { _startColor = start, _endColor = end; }

  const Mesh* PrepareDraw(const RenderView& view, Mat4& model) override;
  std::shared_ptr<Material> DefaultMaterial() const override;

 private:
  friend struct LineRendererFields;
  std::vector<Vec3> _positions;
  bool _useWorldSpace = true;
  bool _loop = false;
  float _startWidth = 0.1f;
  float _endWidth = 0.1f;
  Color _startColor = Color::White();
  Color _endColor = Color::White();
  Mesh _mesh{"LineRenderer"};
  std::vector<RibbonBuilder::Point> _points;
};

}  // namespace tiptoe
