/*
 * Turns pointer events on an object into calls of handler chains that other code fills. Get
 * supplies the listener, and an event whose chain is empty is ignored.
 */
#include "game/SUIFW/EventTriggerListener.h"

#include "engine/ui/Button.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(EventTriggerListener, nullptr)

EventTriggerListener* EventTriggerListener::Get(GameObject* go) {
  if (!go) return nullptr;
  // Reusing the existing listener lets separate registrations on one object share its chains.
  if (auto* l = go->GetComponent<EventTriggerListener>()) return l;
  return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(PointerEventData&) {
  if (onClick.empty()) return;
  // A disabled Button swallows the click, while an object without a Button passes it on. Down and
  // up have no such check.
  if (auto* button = GetComponent<Button>(); button && !button->interactable()) return;
  onClick(gameObject());
}

void EventTriggerListener::OnPointerDown(PointerEventData&) {
  if (!onDown.empty()) onDown(gameObject());
}
void EventTriggerListener::OnPointerEnter(PointerEventData&) {
  if (!onEnter.empty()) onEnter(gameObject());
}
void EventTriggerListener::OnPointerExit(PointerEventData&) {
  if (!onExit.empty()) onExit(gameObject());
}
void EventTriggerListener::OnPointerUp(PointerEventData&) {
  if (!onUp.empty()) onUp(gameObject());
}
void EventTriggerListener::OnSelect(PointerEventData&) {
  if (!onSelect.empty()) onSelect(gameObject());
}
void EventTriggerListener::OnUpdateSelected(PointerEventData&) {
  if (!onUpdateSelect.empty()) onUpdateSelect(gameObject());
}
void EventTriggerListener::OnDrag(PointerEventData& e) {
  // Drag handlers receive the event data, not the object as the others do.
  if (!onDrag.empty()) onDrag(e);
}

}  // namespace tiptoe
