#pragma once
// One pointer (a finger, or the mouse's left button) as the UI event system
// sees it, handed to every pointer handler.
#include "engine/core/Ref.h"
#include "engine/math/MathUtil.h"

namespace tiptoe {

class GameObject;

struct PointerEventData {
  int pointerId = 0;  ///< the touch's finger id; -1 for the mouse
  Vec2 position{0};       ///< screen pixels, origin bottom left
  Vec2 delta{0};          ///< movement since the last frame
  Vec2 pressPosition{0};  ///< where it went down
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  Ref<GameObject> pointerCurrentRaycast;  ///< topmost graphic under the pointer now
  Ref<GameObject> pointerPressRaycast;    ///< topmost graphic under it when it went down
  Ref<GameObject> pointerEnter;           ///< the object it is over (enter/exit)
  Ref<GameObject> pointerPress;           ///< the handler of the press (down/up/click)
  Ref<GameObject> pointerDrag;            ///< the handler of the drag
};

// Handlers: a component implementing one of these receives the event when
// it sits on the object hit, or on the nearest ancestor that has a handler
// of that kind (every such component on that object is called).
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
/// Selection: the press handler's nearest select handler becomes the selected object.
class ISelectHandler { public: virtual ~ISelectHandler() = default; virtual void OnSelect(PointerEventData&) = 0; };
class IDeselectHandler { public: virtual ~IDeselectHandler() = default; virtual void OnDeselect(PointerEventData&) = 0; };
/// Sent every frame to the selected object.
class IUpdateSelectedHandler { public: virtual ~IUpdateSelectedHandler() = default; virtual void OnUpdateSelected(PointerEventData&) = 0; };

}  // namespace tiptoe
