#pragma once
// The pointer events of one UI object as handler chains, added to the object
// on demand (Get). A click is swallowed while a button on the same object is
// not interactable.
#include <functional>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace tiptoe {

class EventTriggerListener : public Component,
                             public IPointerClickHandler,
                             public IPointerDownHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public IPointerUpHandler,
                             public ISelectHandler,
                             public IUpdateSelectedHandler,
                             public IDragHandler {
  TIPTOE_COMPONENT(EventTriggerListener)

 public:
  using VoidDelegate = std::function<void(GameObject*)>;
  using VoidDelegateDrag = std::function<void(PointerEventData&)>;
  /// A handler chain: every handler added, in order.
  template <class F>
  struct Chain {
    std::vector<F> handlers;
    Chain& operator+=(F f) {
      handlers.push_back(std::move(f));
      return *this;
    }
    bool empty() const { return handlers.empty(); }
    template <class A>
    void operator()(A&& arg) const {
      auto copy = handlers;
      for (auto& h : copy)
        if (h) h(arg);
    }
  };

  Chain<VoidDelegate> onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
  Chain<VoidDelegateDrag> onDrag;

  /// The listener on `go`, added when absent.
  static EventTriggerListener* Get(GameObject* go);

  void OnPointerClick(PointerEventData&) override;
  void OnPointerDown(PointerEventData&) override;
  void OnPointerEnter(PointerEventData&) override;
  void OnPointerExit(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  void OnSelect(PointerEventData&) override;
  void OnUpdateSelected(PointerEventData&) override;
  void OnDrag(PointerEventData& e) override;
};

}  // namespace tiptoe
