/*
 * Runs a laser beam between its own transform and a movable end point. Init lays the beam out at
 * full length, TurnOn withdraws it and TurnOff extends it again, while Draw follows the moving
 * end. Touching the box ends the level for objects on the Character layer.
 */
#include "game/props/MC_Infrare_Line.h"

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "game/props/PropRules.h"
#include "game/props/ZK_Prop_Infrared.h"

namespace tiptoe {

void MC_Infrare_Line::Init(ZK_Prop_Infrared* owner) {
  _infrared = Ref<ZK_Prop_Infrared>(owner);
  if (_endPos) {
    if (_target) _target->SetPosition(_endPos->position());
    transform()->LookAt(_endPos->position());
  }
  _lineColl = Ref<BoxCollider>(GetComponent<BoxCollider>());
  const float length = _endPos ? glm::distance(transform()->position(), _endPos->position()) : 0.f;
  if (_lineColl) {
    _lineColl->SetSize({0.1f, 0.1f, length});
    // A box extends equally to both sides of its centre, so a length of 4 needs its centre at 2 to
    // start at the emitter. This relies on LookAt having turned the local z axis towards the end.
    _lineColl->SetCenter({0, 0, length / 2});
  }
  Draw();
  _lightPMoveDur = 2;
}

void MC_Infrare_Line::Draw() {
  if (_target) DrawSegment(_line.Get(), _line2.Get(), transform()->position(), _target->position());
}

void MC_Infrare_Line::DoUpdate(float) { Draw(); }

void MC_Infrare_Line::Update() {
  if (_lightPMoveDur <= 0 || !_traLightPoint) return;
  _traLightPoint->gameObject()->SetActive(!_isOn);
  if (_isOn || !_target) return;
  // The light point takes 2 seconds per trip, so it is halfway at 1 second, then starts again from
  // the emitter.
  if (_lightPMoveTimer > 2) _lightPMoveTimer = 0;
  _traLightPoint->SetPosition(glm::mix(transform()->position(), _target->position(), _lightPMoveTimer / 2));
  _lightPMoveTimer += Time::deltaTime();
}

float MC_Infrare_Line::ActionDur() const { return _infrared ? _infrared->_actionDur : 0.2f; }

void MC_Infrare_Line::TurnOn() {
  // Here "on" means withdrawn: the collider goes off at once, before the beam has visibly shrunk.
  _isOn = true;
  if (_lineColl) _lineColl->SetEnabled(false);
  StopRoutine(_stroke);
  _stroke = StartRoutine(Stroke(true));
}

void MC_Infrare_Line::TurnOff() {
  _isOn = false;
  // Deadly again from the first frame of the extension.
  if (_lineColl) _lineColl->SetEnabled(true);
  // Two strokes running together would both move the target and resize the box.
  StopRoutine(_stroke);
  _stroke = StartRoutine(Stroke(false));
}

Routine MC_Infrare_Line::Stroke(bool retract) {
  if (!_endPos || !_target) co_return;
  const Vec3 home = transform()->position(), out = _endPos->position();
  const float length = glm::distance(home, out);
  const float dur = ActionDur();
  auto place = [&](float f) {  // f: fraction of the beam that is out
    _target->SetPosition(glm::mix(home, out, f));
    if (_lineColl) {
      _lineColl->SetSize({0.1f, 0.1f, length * f});
      _lineColl->SetCenter({0, 0, length * f / 2});
    }
  };
  float timer = 0;
  while (timer < dur) {
    const float k = timer / dur;
    // Retracting a beam of length 4 over 0.2 seconds, at 0.05 seconds 0.75 is still out: the box
    // is 3 long, centred at 1.5.
    place(retract ? 1 - k : k);
    timer += Time::deltaTime();
    co_await WaitNextFrame{};
  }
  // The loop ends without placing the exact end position, so it is set here; a duration of 0 comes
  // straight to this line.
  place(retract ? 0.f : 1.f);
}

void MC_Infrare_Line::Touched(GameObject* other) {
  if (IsOnLayer(other, "Character")) EndLevelByHazard(EDeathCause::Laser);
}

void MC_Infrare_Line::OnCollisionEnter(const Collision& collision) { Touched(collision.gameObject); }
void MC_Infrare_Line::OnTriggerEnter(Collider* other) {
  if (other) Touched(other->gameObject());
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Infrare_Line, [](auto& t) {
  using L = tiptoe::MC_Infrare_Line;
  t.Field("_endPos", &L::_endPos);
  t.Field("_target", &L::_target);
  t.Field("_traLightPoint", &L::_traLightPoint);
  t.Field("_line", &L::_line);
  t.Field("_line2", &L::_line2);
})
