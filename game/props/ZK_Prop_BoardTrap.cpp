#include "game/props/ZK_Prop_BoardTrap.h"

#include "engine/core/Time.h"
#include "game/props/MC_Switch_BoardTrap.h"

namespace tiptoe {

namespace {
constexpr float kOpenAngle = 80;
}

void ZK_Prop_BoardTrap::Init() {
  if (_switch) _switch->Init(this);
  if (_rightRoot) _rightRoot->SetLocalRotation(Quat{1, 0, 0, 0});
  if (_leftRoot) _leftRoot->SetLocalRotation(Quat{1, 0, 0, 0});
}

void ZK_Prop_BoardTrap::TurnOn() {
  if (_isOn) return;
  _isOn = true;
  StartRoutine(Swing(0, kOpenAngle));
}

void ZK_Prop_BoardTrap::TurnOff() {
  if (!_isOn) return;
  _isOn = false;
  StartRoutine(Swing(kOpenAngle, 0));
}

// Opening and closing do not cancel each other: a quick press and release
// lets both run, and the later one leaves the leaves where it ends.
Routine ZK_Prop_BoardTrap::Swing(float fromAngle, float toAngle) {
  auto place = [&](float angle) {
    if (_leftRoot) _leftRoot->SetLocalEulerAngles({0, 0, -angle});
    if (_rightRoot) _rightRoot->SetLocalEulerAngles({0, 0, angle});
  };
  float timer = 0;
  while (timer < _actionDur) {
    place(fromAngle + (toAngle - fromAngle) * (timer / _actionDur));
    timer += Time::deltaTime();
    co_await WaitNextFrame{};
  }
  place(toAngle);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_BoardTrap, [](auto& t) {
  using P = tiptoe::ZK_Prop_BoardTrap;
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_rightRoot", &P::_rightRoot);
  t.Field("_leftRoot", &P::_leftRoot);
  t.Field("_switch", &P::_switch);
  t.Field("_closeDur", &P::_closeDur);
  t.Field("_actionDur", &P::_actionDur);
})
