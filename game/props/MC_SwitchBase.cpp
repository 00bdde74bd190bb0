/*
 * Counts the bodies on the plate and calls the derived switch's hooks on press and on delayed
 * release. Every non-Ground entry raises the press hook, not just the first.
 */
#include "game/props/MC_SwitchBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace tiptoe {

namespace {
bool IsGround(Collider* other) {
  static const int ground = Layers::NameToLayer("Ground");
  return other && other->gameObject()->layer() == ground;
}
}  // namespace

void MC_SwitchBase::OnTriggerEnter(Collider* other) {
  if (!other || IsGround(other)) return;
  switchIsOn = true;
  // A pending release is cancelled, so stepping back on in time keeps the switch on without a
  // release event.
  StopRoutine(_turnOff);
  _turnOff = {};
  ShowTurnOn();
  TriggerEnterEvent();
  // Counted after the hook, which lets a derived switch recognise the first body by a count of 0.
  ++_triggerNum;
}

void MC_SwitchBase::OnTriggerExit(Collider* other) {
  if (!other) return;
  if (!IsGround(other)) --_triggerNum;
  if (_triggerNum <= 0) {
    StopRoutine(_turnOff);
    _turnOff = StartRoutine(AsyncTurnOff());
  }
}

Routine MC_SwitchBase::AsyncTurnOff() {
  float timer = 0;
  // With `_closeDur` 0.5 and frames of 0.2 s, the release comes after three waits; with 0 it
  // happens without waiting.
  while (timer < _closeDur) {
    timer += Time::deltaTime();
    co_await WaitNextFrame{};
  }
  switchIsOn = false;
  ShowTurnOff();
  TriggerEnterExit();
}

void MC_SwitchBase::ShowTurnOn() {
  if (On) On->SetActive(true);
  if (Off) Off->SetActive(false);
}

void MC_SwitchBase::ShowTurnOff() {
  if (On) On->SetActive(false);
  if (Off) Off->SetActive(true);
}

void MC_SwitchBase::ResetSwitch() {
  ShowTurnOff();
  _triggerNum = 0;
}

void MC_SwitchBase::EnableVolume(Ref<BoxCollider>& coll) {
  if (coll) coll->SetEnabled(true);
}

}  // namespace tiptoe
