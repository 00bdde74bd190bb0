#pragma once
// A floor switch: a pressure plate that counts the bodies standing on it.
// Objects on the "Ground" layer never press it. When the last body leaves, the
// switch releases after `_closeDur` seconds unless a body steps on again.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class BoxCollider;

class MC_SwitchBase : public Component {
 public:
  Ref<GameObject> On;
  Ref<GameObject> Off;
  bool switchIsOn = false;
  int _triggerNum = 0;
  float _closeDur = 0;

  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  void ShowTurnOn();
  void ShowTurnOff();

  template <class T>
  static void DescribeFields(ComponentType<T>& type) {
    type.Field("On", static_cast<decltype(MC_SwitchBase::On) T::*>(&MC_SwitchBase::On));
    type.Field("Off", static_cast<decltype(MC_SwitchBase::Off) T::*>(&MC_SwitchBase::Off));
    type.Field("_closeDur", static_cast<decltype(MC_SwitchBase::_closeDur) T::*>(&MC_SwitchBase::_closeDur));
  }

 protected:
  virtual Routine AsyncTurnOff();
  /// Pressed: sees `_triggerNum` as it was before the entering body.
  virtual void TriggerEnterEvent() {}
  /// Released, after the delay.
  virtual void TriggerEnterExit() {}
  /// The released look and an empty count: every kind's Init starts here.
  void ResetSwitch();
  /// Turns on a kind's own trigger volume, when it has one.
  static void EnableVolume(Ref<BoxCollider>& coll);

 private:
  RoutineId _turnOff;
};

}  // namespace tiptoe
