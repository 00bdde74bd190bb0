/*
 * Works out UI rectangles and their maps to the screen afresh on each query, with nothing cached.
 * Resolve climbs from the object to a root canvas or to an object without a parent, then Place
 * lays out one level at a time on the way back down. The size, corner and map queries all go
 * through Resolve, so a changed anchor or scale shows at the next call, at the cost of a walk up
 * the tree.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(RectTransform, [](auto& t) {
  t.Field("anchorMin", &RectTransform::anchorMin);
  t.Field("anchorMax", &RectTransform::anchorMax);
  t.Field("pivot", &RectTransform::pivot);
  t.Field("anchoredPosition", &RectTransform::anchoredPosition);
  t.Field("sizeDelta", &RectTransform::sizeDelta);
})

void RectTransform::Awake() {
  if (gameObject()->layer() == 0) gameObject()->SetLayer(Layers::kUI);
}

// With position 10, size 100 and pivot 0.5 the offsets are -40 and 60.
Vec2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }

// Moves the lower-left corner alone: the position shift cancels the size change in offsetMax. From
// offsets -40 and 60 (size 100, pivot 0.5), setting -20 gives size 80 and position 20, and
// offsetMax stays 60.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  sizeDelta -= offset;
  anchoredPosition += offset * (Vec2(1) - pivot);
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  sizeDelta += offset;
  anchoredPosition += offset * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Transform* parent = transform()->parent();
  float parentSize = 0;
  if (parent) {
    UIMatrix m;
    UIRect r;
    Resolve(*parent->gameObject(), m, r);
    parentSize = axis == 0 ? r.width : r.height;
  }
  // Place adds sizeDelta to the anchor span, so the span is taken off here: size 150 in a parent
  // 400 wide with anchors 0.25 and 0.75 gives -50.
  sizeDelta[axis] = size - parentSize * (anchorMax[axis] - anchorMin[axis]);
}

UIRect RectTransform::rect() const {
  UIMatrix m;
  UIRect r;
  Resolve(*gameObject(), m, r);
  return r;
}

UIMatrix RectTransform::localToScreen() const {
  UIMatrix m;
  UIRect r;
  Resolve(*gameObject(), m, r);
  return m;
}

void RectTransform::GetScreenCorners(Vec2 out[4]) const {
  UIMatrix m;
  UIRect r;
  Resolve(*gameObject(), m, r);
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.height});
  out[2] = m.Apply({r.x + r.width, r.y + r.height});
  out[3] = m.Apply({r.x + r.width, r.y});
}

void RectTransform::Place(const GameObject& go, const UIRect& parentRect, UIMatrix& toParent, UIRect& ownRect) {
  Place(go.GetComponent<RectTransform>(), go, parentRect, toParent, ownRect);
}

void RectTransform::Place(const RectTransform* rt, const GameObject& go, const UIRect& parentRect, UIMatrix& toParent,
                          UIRect& ownRect) {
  // The identity map also means that this object's own scale and rotation are not applied.
  if (!rt) {
    toParent = {};
    ownRect = parentRect;
    return;
  }
  // In a parent spanning 0 to 400, anchors of 0.5, size delta 100, pivot 0.5 and position 10 put
  // the pivot at 210, with an own rectangle from -50 to 50.
  Vec2 aMin = parentRect.min() + rt->anchorMin * parentRect.size();
  Vec2 aMax = parentRect.min() + rt->anchorMax * parentRect.size();
  Vec2 size = (aMax - aMin) + rt->sizeDelta;
  Vec2 pivotPos = aMin + (aMax - aMin) * rt->pivot + rt->anchoredPosition;
  ownRect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
  const Transform* t = go.transform();
  Vec3 s = t->localScale();
  // Most UI objects are not turned: no Euler angles to work out.
  const Quat q = t->localRotation();
  const float angle = q.x == 0 && q.y == 0 && q.z == 0 ? 0.f : QuatToEuler(q).z;
  // The rightmost factor acts first: scale and rotation work around the pivot, which is the origin
  // of ownRect, before the translation moves it into the parent.
  toParent = UIMatrix::Translate(pivotPos) * (angle != 0 ? UIMatrix::Rotate(angle) : UIMatrix{}) *
             UIMatrix::Scale({s.x, s.y});
}

void RectTransform::Resolve(const GameObject& go, UIMatrix& toScreen, UIRect& ownRect) {
  // A root canvas covers the screen; everything else is laid out in its parent.
  const Canvas* canvas = go.GetComponent<Canvas>();
  Transform* parent = go.transform()->parent();
  // Tested before the parent, so a root canvas ends the climb even when its object has one.
  if (canvas && canvas->isRootCanvas()) {
    canvas->RootPlacement(toScreen, ownRect);
    return;
  }
  if (!parent) {
    // Not under any canvas: laid out on the bare screen, one pixel per unit.
    UIRect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    UIMatrix toParent;
    Place(go, screen, toParent, ownRect);
    toScreen = toParent;
    return;
  }
  UIMatrix parentToScreen;
  UIRect parentRect;
  // The parent comes first because the anchors are fractions of its finished rectangle.
  Resolve(*parent->gameObject(), parentToScreen, parentRect);
  UIMatrix toParent;
  Place(go, parentRect, toParent, ownRect);
  toScreen = parentToScreen * toParent;
}

}  // namespace tiptoe
