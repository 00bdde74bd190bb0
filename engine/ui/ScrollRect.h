#pragma once
// A view that moves its content by dragging, along the allowed axes. Clamped
// keeps the content's bounds within the viewport, Elastic lets it be pulled
// past them and springs back, Unrestricted lets it go anywhere. With inertia
// the content keeps sliding after release, slowing by `decelerationRate` per
// second. Positions are the content's anchored position, in canvas units.
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  TIPTOE_COMPONENT(ScrollRect)

 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  ///< the object's own rectangle when unset
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  /// Raised with the content's anchored position whenever it moves.
  UIEvent<Vec2> onValueChanged;

  /// Inertia speed of the content, canvas units per second.
  Vec2 velocity() const { return _velocity; }
  void SetVelocity(Vec2 v) { _velocity = v; }
  /// Ends any inertia at once.
  void StopMovement() { _velocity = Vec2(0); }
  /// True while a pointer drags the content.
  bool dragging() const { return _dragging; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;

 private:
  RectTransform* ViewRect() const;
  /// How far the content lies outside the viewport (canvas units; 0 inside).
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 p);
  float UnitsPerPixel() const;

  bool _dragging = false;
  Vec2 _velocity{0};
  Vec2 _pointerStartLocal{0};
  Vec2 _contentStart{0};
  Vec2 _prevPosition{0};
};

}  // namespace tiptoe
