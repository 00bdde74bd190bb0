/*
 * Keeps an on/off state in step with its check mark and its group. Clicks and code go through
 * Toggle::Set, which stores the state, has the group switch the others off, then updates the
 * graphic and raises the event. The events of the others therefore come before its own.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(Toggle, [](auto& t) {
  DescribeSelectable(t);
  t.Field("graphic", &Toggle::graphic);
  t.Custom("isOn", [](Toggle& toggle, const JsonValue& v, FieldContext& ctx, std::string& e) {
    bool on = true;
    if (!FieldReader<bool>::Read(v, ctx, on, e)) return false;
    toggle.SetIsOnWithoutNotify(on);
    return true;
  });
  t.Custom("group", [](Toggle& toggle, const JsonValue& v, FieldContext& ctx, std::string& e) {
    Ref<ToggleGroup> g;
    if (!FieldReader<Ref<ToggleGroup>>::Read(v, ctx, g, e)) return false;
    toggle.SetGroup(g.Get());
    return true;
  });
})
TIPTOE_REGISTER_COMPONENT(ToggleGroup, [](auto& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); })

void Toggle::Awake() {
  Selectable::Awake();
  // Set returns early when the state is unchanged, so the initial state has to be shown here.
  UpdateGraphic();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving also clears out references to destroyed toggles, and removing itself first keeps
  // rejoining the same group from listing it twice.
  if (ToggleGroup* old = _group.Get()) std::erase_if(old->_toggles, [this](const Ref<Toggle>& t) { return t.Get() == this || !t; });
  _group = group;
  if (group) {
    group->_toggles.emplace_back(this);
    if (_isOn) group->NotifyToggleOn(this, false);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (_isOn == on) return;
  _isOn = on;
  if (on)
    if (ToggleGroup* g = _group.Get()) g->NotifyToggleOn(this, notify);
  UpdateGraphic();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  ToggleGroup* g = _group.Get();
  if (_isOn && g && !g->allowSwitchOff) return;
  SetIsOn(!_isOn);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Loops over a copy, because event handlers may change group membership. Switching off does not
  // call back into the group, so this cannot recurse.
  for (auto& ref : std::vector<Ref<Toggle>>(_toggles))
    if (Toggle* t = ref.Get(); t && t != toggle) t->Set(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (auto& ref : std::vector<Ref<Toggle>>(_toggles))
    if (Toggle* t = ref.Get()) t->Set(false, notify);
}

}  // namespace tiptoe
