#pragma once
// An on/off control: a click flips it (in a group that forbids switching all
// off, clicking the one that is on keeps it on) and raises onValueChanged.
// Its `graphic` (the check mark) is shown exactly while it is on. In a group,
// switching one on switches the others off.
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tiptoe {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  TIPTOE_COMPONENT(Toggle)

 public:
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  /// The state shown by the graphic.
  bool isOn() const { return _isOn; }
  /// Sets the state; raises onValueChanged when it changes.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  /// The group that keeps one toggle on; none when free.
  ToggleGroup* group() const { return _group.Get(); }
  /// Moves the toggle to `group` (none: free), leaving its old group.
  void SetGroup(ToggleGroup* group);

  void Awake() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData&) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateGraphic();
  bool _isOn = true;
  Ref<ToggleGroup> _group;
};

class ToggleGroup : public Component {
  TIPTOE_COMPONENT(ToggleGroup)

 public:
  bool allowSwitchOff = false;

  /// Turns every other toggle of the group off (`toggle` just came on).
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  /// True when a toggle of the group is on.
  bool AnyTogglesOn() const;
  /// Turns every toggle off, even when allowSwitchOff is false.
  void SetAllTogglesOff(bool notify = true);
  /// The toggles that joined, in joining order.
  const std::vector<Ref<Toggle>>& toggles() const { return _toggles; }

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace tiptoe
