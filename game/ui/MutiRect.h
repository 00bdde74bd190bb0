#pragma once
// A graphic made of rectangles and circles (own space of its rectangle, canvas
// units) that takes pointer input only inside them: the guide's spotlight
// holes and similar shapes.
#include <vector>

#include "engine/ui/Graphic.h"

namespace tiptoe {

class MutiRect : public Graphic {
  TIPTOE_COMPONENT(MutiRect)

 public:
  struct Circle {
    Vec2 center{0};
    float radius = 0;
  };
  void AddRect(const UIRect& rect) { _rects.push_back(rect); }
  void AddCircle(Vec2 center, float radius) { _circles.push_back({center, radius}); }
  void Clear() {
    _rects.clear();
    _circles.clear();
  }
  bool IsRaycastLocationValid(Vec2 local, const UIRect& rect) const override;

 protected:
  void BuildMesh(UIMesh& mesh, const UIRect& rect, float pixelsPerUnit) const override;

 private:
  std::vector<UIRect> _rects;
  std::vector<Circle> _circles;
};

}  // namespace tiptoe
