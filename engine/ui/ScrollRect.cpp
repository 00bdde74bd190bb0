/*
 * Moves a content rectangle behind a viewport by changing its anchored position. A drag places the
 * content relative to where it and the pointer stood when the drag began. LateUpdate measures the
 * content's speed while the drag lasts, and after release slides it on or springs it back. Both
 * paths ask CalculateOffset for the way back to the edges and write through SetContentPosition,
 * which raises the event.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(ScrollRect, [](auto& t) {
  t.Field("content", &ScrollRect::content);
  t.Field("viewport", &ScrollRect::viewport);
  t.Field("horizontal", &ScrollRect::horizontal);
  t.Field("vertical", &ScrollRect::vertical);
  t.Enum("movementType", &ScrollRect::movementType, {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
  t.Field("elasticity", &ScrollRect::elasticity);
  t.Field("inertia", &ScrollRect::inertia);
  t.Field("decelerationRate", &ScrollRect::decelerationRate);
})

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

// Measured in the content's parent, since that is the space its anchored position is in. Without
// content, a parent or a positive scale it is 1, so callers can divide by it.
float ScrollRect::UnitsPerPixel() const {
  RectTransform* c = content.Get();
  if (!c || !c->transform()->parent()) return 1;
  auto* parent = c->transform()->parent()->gameObject();
  UIMatrix m;
  UIRect r;
  RectTransform::Resolve(*parent, m, r);
  float ppu = m.PixelsPerUnit();
  return ppu > 0 ? 1 / ppu : 1;
}

// Tests the content as if moved by `delta` and returns the shift that would bring it back; a
// locked axis gives 0. With a view from 0 to 100 pixels and content from 20 to 320, x gives -20
// pixels, scaled to units at the end.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  RectTransform* c = content.Get();
  RectTransform* view = ViewRect();
  if (!c || !view || movementType == MovementType::Unrestricted) return Vec2(0);
  // Both rectangles in screen pixels, then back to canvas units.
  Vec2 cc[4], vc[4];
  c->GetScreenCorners(cc);
  view->GetScreenCorners(vc);
  float upp = UnitsPerPixel();
  Vec2 cMin = glm::min(cc[0], cc[2]) + delta / upp, cMax = glm::max(cc[0], cc[2]) + delta / upp;
  Vec2 vMin = glm::min(vc[0], vc[2]), vMax = glm::max(vc[0], vc[2]);
  Vec2 offset(0);
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    float cSize = cMax[a] - cMin[a], vSize = vMax[a] - vMin[a];
    if (cSize <= vSize) {
      // Smaller content rests against the start side (left, or the top).
      float target = a == 0 ? vMin[a] - cMin[a] : vMax[a] - cMax[a];
      offset[a] = target;
    } else if (cMin[a] > vMin[a]) {
      offset[a] = vMin[a] - cMin[a];
    } else if (cMax[a] < vMax[a]) {
      offset[a] = vMax[a] - cMax[a];
    }
  }
  return offset * upp;
}

void ScrollRect::SetContentPosition(Vec2 p) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) p.x = c->anchoredPosition.x;
  if (!vertical) p.y = c->anchoredPosition.y;
  if (p != c->anchoredPosition) {
    c->anchoredPosition = p;
    onValueChanged.Invoke(p);
  }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  _dragging = true;
  _velocity = Vec2(0);
  _pointerStartLocal = e.position * UnitsPerPixel();
  _contentStart = content->anchoredPosition;
  _prevPosition = _contentStart;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!_dragging || !content) return;
  // Counted from the start of the drag, not from the last position, so the elastic reduction below
  // does not build up with each event.
  Vec2 pos = _contentStart + (e.position * UnitsPerPixel() - _pointerStartLocal);
  Vec2 offset = CalculateOffset(pos - content->anchoredPosition);
  if (movementType == MovementType::Clamped) {
    pos += offset;
  } else if (movementType == MovementType::Elastic) {
    RectTransform* view = ViewRect();
    UIRect vr = view ? view->rect() : UIRect{0, 0, 1, 1};
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) {
        float size = a == 0 ? vr.width : vr.height;
        // Pulled past the edge: the further, the less it follows.
        float over = -offset[a];
        // Grows with the pull but stays below the view's size: for a size of 100, a pull of 100
        // past the edge shows as about 35.
        float rubber = (1 - 1 / (std::abs(over) * 0.55f / std::max(size, 1.f) + 1)) * std::max(size, 1.f);
        pos[a] = pos[a] + offset[a] + (over < 0 ? -rubber : rubber);
      }
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = Time::deltaTime();
  if (dt <= 0) return;
  Vec2 offset = CalculateOffset(Vec2(0));
  if (!_dragging && (offset != Vec2(0) || _velocity != Vec2(0))) {
    Vec2 pos = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        // Spring back over about `elasticity` seconds.
        float k = std::min(1.f, dt / std::max(elasticity, 1e-3f));
        // With dt 0.02 and elasticity 0.1, a fifth of the remaining way per frame; the cap at 1
        // stops a long frame from overshooting.
        pos[a] += offset[a] * k;
        _velocity[a] = 0;
      } else if (inertia) {
        // Raising to the power dt makes the slowing independent of the frame rate: at a rate of
        // 0.135, a speed of 1000 is 135 after one second.
        _velocity[a] *= std::pow(decelerationRate, dt);
        if (std::abs(_velocity[a]) < 1) _velocity[a] = 0;
        pos[a] += _velocity[a] * dt;
      } else {
        _velocity[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      SetContentPosition(pos);
      // The earlier offset predates this frame's slide, so the overshoot is measured again from
      // the new position.
      pos += CalculateOffset(Vec2(0));
    }
    SetContentPosition(pos);
  }
  if (_dragging && inertia) {
    Vec2 v = (c->anchoredPosition - _prevPosition) / dt;
    _velocity = _velocity + (v - _velocity) * std::min(1.f, dt * 10);
  }
  _prevPosition = c->anchoredPosition;
}

}  // namespace tiptoe
