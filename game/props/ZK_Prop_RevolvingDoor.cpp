/*
 * Works out the door's two rest rotations in Init; RotateDoor then starts Swing, a routine that
 * turns the door from one to the other over _rotateDur seconds. _isRotated tells which rest the
 * door is at, and _isRotating makes RotateDoor ignore requests during a swing.
 */
#include "game/props/ZK_Prop_RevolvingDoor.h"

#include "engine/core/Time.h"
#include "game/props/MC_Switch_RevolvingDoor.h"

namespace tiptoe {

void ZK_Prop_RevolvingDoor::Init() {
  if (_switch) _switch->Init(this);
  _isRotated = false;
  _isRotating = false;
  if (!_door) return;
  _startQua = _door->localRotation();
  const float angle = _is180 ? 180.f : 90.f;
  const Vec3 axis = _isFirstClockwise ? -Vectors::kUp : Vectors::kUp;
  // Multiplying on the right turns the door about its own up axis, however it was placed.
  _targetQua = _startQua * AngleAxis(angle, axis);
}

void ZK_Prop_RevolvingDoor::RotateDoor() {
  if (_isRotating || !_door) return;
  StartRoutine(Swing());
}

Routine ZK_Prop_RevolvingDoor::Swing() {
  _isRotating = true;
  const Quat from = _isRotated ? _targetQua : _startQua;
  const Quat to = _isRotated ? _startQua : _targetQua;
  float timer = 0;
  while (timer < _rotateDur) {
    // With _rotateDur 0.5, a timer of 0.125 gives a quarter of the way. A duration of 0 skips the
    // loop, so there is no division by zero and the door jumps to its end.
    _door->SetLocalRotation(glm::slerp(from, to, timer / _rotateDur));
    timer += Time::deltaTime();
    co_await WaitNextFrame{};
    // The door may have gone during the wait, so it is checked again before the next use.
    if (!_door) co_return;
  }
  // The last step in the loop falls short of the full turn; this lands exactly on the rest
  // rotation.
  _door->SetLocalRotation(to);
  _isRotating = false;
  _isRotated = !_isRotated;
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_RevolvingDoor, [](auto& t) {
  using D = tiptoe::ZK_Prop_RevolvingDoor;
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_isFirstClockwise", &D::_isFirstClockwise);
  t.Field("_is180", &D::_is180);
  t.Field("_rotateDur", &D::_rotateDur);
  t.Field("_switch", &D::_switch);
  t.Field("_door", &D::_door);
})
