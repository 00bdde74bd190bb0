#pragma once
// A control that raises onClick when a pointer pressed on it is released
// over it while it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tiptoe {

class Button : public Selectable, public IPointerClickHandler {
  TIPTOE_COMPONENT(Button)

 public:
  UIEvent<> onClick;
  void OnPointerClick(PointerEventData&) override;
};

}  // namespace tiptoe
