/*
 * Keeps a control's pressed and interactable state and recolours its target graphic through
 * UpdateTint after each change, while Button turns a click into its event only when interactable.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(Button, [](auto& t) { DescribeSelectable(t); })

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  UpdateTint();
}

void Selectable::SetInteractable(bool on) {
  if (_interactable == on) return;
  _interactable = on;
  // Drops a press still held, so the control does not show as pressed when it is switched on
  // again.
  if (!on) _pressed = false;
  UpdateTint();
}

void Selectable::OnDisable() {
  _pressed = false;
  UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  _pressed = false;
  UpdateTint();
}

void Selectable::UpdateTint() {
  if (Graphic* g = targetGraphic.Get())
    g->canvasTint = !_interactable ? disabledColor : _pressed ? pressedColor : normalColor;
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace tiptoe
