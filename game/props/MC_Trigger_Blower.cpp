/*
 * Pushes rigid bodies along the fan's forward axis while the fan is on, inside a box that is
 * refitted whenever the end marker's local position changes. Init must supply the fan before any
 * push or refit in Update can happen.
 */
#include "game/props/MC_Trigger_Blower.h"

#include "engine/physics/Rigidbody.h"
#include "game/props/PropRules.h"
#include "game/props/ZK_Prop_Blower.h"

namespace tiptoe {

void MC_Trigger_Blower::Init(ZK_Prop_Blower* blower) {
  _blower = Ref<ZK_Prop_Blower>(blower);
  _trigger = Ref<BoxCollider>(GetComponent<BoxCollider>());
  if (_end) _endLocalPos = _end->localPosition();
  Resize();
}

void MC_Trigger_Blower::Resize() {
  if (!_trigger || !_end) return;
  const float length = glm::distance(transform()->position(), _end->position());
  const Vec3 size = _trigger->size(), center = _trigger->center();
  _trigger->SetSize({size.x, size.y, length});
  // The box starts at the fan: a marker 8 away gives length 8 and centre 4. Width, height and
  // sideways offset stay as authored.
  _trigger->SetCenter({center.x, center.y, length / 2});
}

void MC_Trigger_Blower::Update() {
  if (!_blower || !_end || _end->localPosition() == _endLocalPos) return;
  _endLocalPos = _end->localPosition();
  Resize();
}

void MC_Trigger_Blower::OnTriggerStay(Collider* other) {
  if (!other || !_blower || !_blower->_isOn) return;
  auto* body = other->gameObject()->GetComponent<Rigidbody>();
  if (!body) return;
  // Bodies on other layers get the full push; power 10 with a ratio of 0.5 gives a force of 5.
  float ratio = 1;
  if (IsOnLayer(other, "Character"))
    ratio = _blower->_CharRatio;
  else if (IsOnLayer(other, "Guard"))
    ratio = _blower->_GuardRatio;
  body->AddForce(transform()->forward() * _blower->_power * ratio);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Trigger_Blower, [](auto& t) {
  t.Field("_end", &tiptoe::MC_Trigger_Blower::_end);
})
