#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle: the
// anchors (fractions of the parent rectangle) span a reference area, the
// size delta is added to that area's size, and the pivot (a fraction of the
// own rectangle) sits at the anchors' reference point plus the anchored
// position. All in canvas units (the root canvas's scaler turns them into
// pixels). The object's Transform adds its local scale and its rotation about
// the screen normal around the pivot; its local position is not used.
//
// An object under a canvas without a RectTransform fills its parent.
// A RectTransform puts its object on the UI layer (5) when it is still on the
// default layer, so the UI ray casts by layer find it.
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIMatrix.h"

namespace tiptoe {

class Canvas;

class RectTransform : public Component {
  TIPTOE_COMPONENT(RectTransform)

 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  void Awake() override;

  /// Lower-left and upper-right corners relative to the anchor corners.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  /// Sets the size along one axis (0 = x, 1 = y), in canvas units, keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  /// The own rectangle in its own space (origin at the pivot), canvas units.
  UIRect rect() const;
  /// The rectangle's map to screen pixels (computed up the tree; cheap for UI depths).
  UIMatrix localToScreen() const;
  /// Corners in screen pixels: bottom left, top left, top right, bottom right.
  void GetScreenCorners(Vec2 out[4]) const;
  /// Screen point into this rectangle's own space.
  Vec2 ScreenToLocal(Vec2 screen) const { return localToScreen().Inverse().Apply(screen); }

  /// The rectangle of `go` in its parent's rectangle space; `parentRect` is the
  /// parent's own rectangle. Objects without a RectTransform fill the parent.
  static void Place(const GameObject& go, const UIRect& parentRect, UIMatrix& toParent, UIRect& ownRect);
  /// The same with the object's RectTransform (or nullptr) already at hand.
  static void Place(const RectTransform* rt, const GameObject& go, const UIRect& parentRect, UIMatrix& toParent,
                    UIRect& ownRect);
  /// The own rectangle and screen map of any object under a canvas.
  static void Resolve(const GameObject& go, UIMatrix& toScreen, UIRect& ownRect);
};

}  // namespace tiptoe
