/*
 * Keeps wearing an item apart from showing it: only a notified switch to on reaches the wear
 * callback.
 */
#include "game/screens/WardrobeToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace tiptoe::screens {

Toggle* JoinWardrobeToggle(Component& cell, ToggleGroup* group, std::function<void()> wear) {
  Toggle* toggle = cell.GetComponent<Toggle>();
  if (!toggle) return nullptr;
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetGroup(group);
  toggle->onValueChanged.AddListener([wear = std::move(wear)](bool on) {
    // The toggle that goes off also reports a change, and that must not wear its item.
    if (on) wear();
  });
  return toggle;
}

void ShowWardrobeToggle(Toggle* toggle, bool locked, bool worn) {
  if (!toggle) return;
  toggle->SetInteractable(!locked);
  toggle->SetIsOnWithoutNotify(worn);
}

}  // namespace tiptoe::screens
