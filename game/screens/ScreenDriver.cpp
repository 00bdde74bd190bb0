/*
 * Looks a control up by form and child name and runs what a click on it would run. Press and
 * Visible share the lookup in Control, which requires a shown form and a child active in the
 * hierarchy, so a press reports false for what is hidden.
 */
#include "game/screens/ScreenDriver.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/SUIFW/EventTriggerListener.h"
#include "game/SUIFW/UIManager.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe {

namespace {
GameObject* Control(const std::string& form, const std::string& child) {
  UIManager* ui = UIManager::existing();
  BaseUIForm* f = ui ? ui->GetUI(form) : nullptr;
  if (!f || !f->IsShow()) return nullptr;
  GameObject* go = screens::Find(f->gameObject(), child);
  return go && go->activeInHierarchy() ? go : nullptr;
}
}  // namespace

bool ScreenDriver::Press(const std::string& form, const std::string& child) {
  GameObject* go = Control(form, child);
  if (!go) return false;
  // Toggles are settled here and return before the listener is looked up. A toggle without a group
  // flips, so on becomes off; one in a group is set on even if it is on already, as pressing the
  // chosen member of a group does not clear it.
  if (auto* toggle = go->GetComponent<Toggle>()) {
    if (!toggle->interactable()) return false;
    toggle->SetIsOn(!toggle->isOn() || toggle->group() != nullptr);
    return true;
  }
  // A control without a Selectable passes this test; one that has it must be interactable, or its
  // handlers would run while the button is greyed out.
  if (auto* sel = go->GetComponent<Selectable>(); sel && !sel->interactable()) return false;
  auto* listener = go->GetComponent<EventTriggerListener>();
  if (!listener) return false;
  listener->onClick(go);
  return true;
}

// Also false while the form is loaded but not shown, because Control checks the form first.
bool ScreenDriver::Visible(const std::string& form, const std::string& child) { return Control(form, child) != nullptr; }

bool ScreenDriver::Shown(const std::string& form) {
  UIManager* ui = UIManager::existing();
  BaseUIForm* f = ui ? ui->GetUI(form) : nullptr;
  return f && f->IsShow();
}

}  // namespace tiptoe
