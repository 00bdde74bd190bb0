/*
 * Drives the box out by velocity and back by position, with the bracket's y scale serving as the
 * arm length. `TurnOn` starts `Punch`, which calls `TurnOff` at full stretch and so starts
 * `Retract`. `isMoving` is set only during the punch, so a punch can't be interrupted but a
 * retraction can.
 */
#include "game/props/ZK_Prop_EjectionBox.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/props/MC_Switch_EjectionBox.h"

namespace tiptoe {

void ZK_Prop_EjectionBox::Init() {
  if (_switch) _switch->Init(this);
  if (_box && _bracket) _box->transform()->SetPosition(_bracket->position());
  // The punch never goes faster than 5 push lengths a second, 20 units a second after scaling.
  if (_actionDur > 0 && _long / _actionDur > 5) _actionDur = _long / 5;
  // Scaled after the speed limit, which works on the unscaled length. With `_long` 2 and
  // `_actionDur` 0.2 the ratio 10 is over 5, so the duration becomes 0.4, the length 8 and the
  // speed 20. A second `Init` would scale the length again.
  _long = oldScale * _long;
}

void ZK_Prop_EjectionBox::DoUpdate(float) {
  if (!isMoving && _box) _box->SetVelocity(Vec3{0});
}

void ZK_Prop_EjectionBox::StretchBracket() {
  if (_bracket && _box)
    _bracket->SetLocalScale({1, glm::distance(_box->transform()->position(), _bracket->position()), 1});
}

void ZK_Prop_EjectionBox::TurnOn() {
  if (isMoving || _isOn || !_box || !_bracket) return;
  _isOn = true;
  StopAllRoutines();
  StartRoutine(Punch());
}

void ZK_Prop_EjectionBox::TurnOff() {
  if (isMoving || !_isOn || !_box || !_bracket) return;
  _isOn = false;
  StopAllRoutines();
  StartRoutine(Retract());
}

Routine ZK_Prop_EjectionBox::Punch() {
  isMoving = true;
  const float speed = _long / _actionDur;
  // Only the remaining stroke is timed: length 8, scale 2 and `_actionDur` 0.4 give 0.3 seconds.
  const float duration = _long != 0 ? _actionDur * std::fabs(_bracket->localScale().y - _long) / _long : 0.f;
  if (duration == 0) {
    isMoving = false;
    TurnOff();
    co_return;
  }
  _box->SetVelocity(Vec3{0});
  float timer = 0;
  while (timer <= duration) {
    _box->SetVelocity(-_box->transform()->up() * speed);
    StretchBracket();
    timer += Time::fixedDeltaTime();
    co_await WaitFixedStep{};
    // The box or bracket may have been destroyed during the wait.
    if (!_box || !_bracket) co_return;
  }
  _box->SetVelocity(Vec3{0});
  // Steps rarely add up to the exact stroke, so the box is put at its end.
  _box->transform()->SetPosition(_bracket->position() - _bracket->up() * _long);
  StretchBracket();
  // Must be cleared first, because `TurnOff` returns while it is set.
  isMoving = false;
  TurnOff();
}

Routine ZK_Prop_EjectionBox::Retract() {
  const float startScale = _bracket->localScale().y;
  const float duration = _long != 0 ? _actionDur * std::fabs(startScale) / _long : 0.f;
  if (duration == 0) co_return;
  _box->SetVelocity(Vec3{0});
  Transform* boxT = _box->transform();
  float timer = 0;
  while (timer <= duration) {
    const float y = startScale + (0 - startScale) * std::min(timer / duration, 1.f);
    _bracket->SetLocalScale({1, y, 1});
    Vec3 down = -boxT->up();
    // The local position set below needs the direction in the parent's space.
    if (Transform* parent = boxT->parent()) down = parent->InverseTransformDirection(down);
    boxT->SetLocalPosition(_bracket->localPosition() + down * y);
    timer += Time::fixedDeltaTime();
    co_await WaitFixedStep{};
    if (!_box || !_bracket) co_return;
  }
  _box->SetVelocity(Vec3{0});
  _bracket->SetLocalScale({1, 0, 1});
  boxT->SetPosition(_bracket->position());
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_EjectionBox, [](auto& t) {
  using P = tiptoe::ZK_Prop_EjectionBox;
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_long", &P::_long);
  t.Field("_bracket", &P::_bracket);
  t.Field("_box", &P::_box);
  t.Field("_switch", &P::_switch);
  t.Field("_actionDur", &P::_actionDur);
})
