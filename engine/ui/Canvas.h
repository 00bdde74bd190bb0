#pragma once
// A surface the UI is drawn on. A canvas with no canvas above it is a root
// canvas: it covers the whole screen, its units set by its CanvasScaler (one
// pixel per unit without one), and its origin is the screen's centre (pivot
// 0.5, 0.5). Canvases below it are drawn inline in hierarchy order, unless
// they override the sorting: then they are drawn in the order of their
// `sortingOrder` among all sorted canvases (lower first), like root canvases.
// Screen-space overlay only: the canvas's world position does not matter.
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIMatrix.h"

namespace tiptoe {

class Canvas : public Component {
  TIPTOE_COMPONENT(Canvas)

 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  void OnEnable() override;
  void OnDisable() override;

  /// No canvas on an ancestor.
  bool isRootCanvas() const;
  /// Drawn in its own slot of the sorted order (a root, or overriding the sorting).
  bool isSorted() const { return overrideSorting || isRootCanvas(); }
  /// The order it draws in: its own when sorted, else its nearest sorted ancestor's.
  int effectiveSortingOrder() const;
  /// Pixels per canvas unit of a root canvas (the scaler's factor, or 1).
  float scaleFactor() const;
  /// The root placement: origin at the screen centre, size = screen / scale factor.
  void RootPlacement(UIMatrix& toScreen, UIRect& ownRect) const;
  /// The nearest root canvas of `go` (itself included), or nullptr.
  static Canvas* RootOf(const GameObject& go);
};

}  // namespace tiptoe
