/*
 * Keeps a fan's on/off state and mirrors it in the animator and the wind effect. `Init` hands the
 * fan to its switch and trigger; `SwitchWind` then flips the state.
 */
#include "game/props/ZK_Prop_Blower.h"

#include "engine/physics/Rigidbody.h"
#include "game/props/MC_Switch_Blower.h"
#include "game/props/MC_Trigger_Blower.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void ZK_Prop_Blower::Init() {
  if (_switch) _switch->Init(this);
  if (_trigger) _trigger->Init(this);
  // Plays the steady clips, since the fan starts in its state; `SwitchWind` plays the turning
  // ones.
  if (_anim) _anim->Play(_isOn ? "FanOn" : "FanOff");
  if (_objEffect) _objEffect->SetActive(_isOn);
}

void ZK_Prop_Blower::SwitchWind() {
  _isOn = !_isOn;
  if (_anim) _anim->Play(_isOn ? "FanTurnOn" : "FanTurnOff");
  if (_objEffect) _objEffect->SetActive(_isOn);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_Blower, [](auto& t) {
  using P = tiptoe::ZK_Prop_Blower;
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_switch", &P::_switch);
  t.Field("_trigger", &P::_trigger);
  t.Field("_anim", &P::_anim);
  t.Field("_objEffect", &P::_objEffect);
  t.Field("_isOn", &P::_isOn);
  t.Field("_power", &P::_power);
  t.Field("_CharRatio", &P::_CharRatio);
  t.Field("_GuardRatio", &P::_GuardRatio);
})
