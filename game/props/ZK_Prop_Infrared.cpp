/*
 * Runs an infrared barrier: its main line, two guide beams, end glows and travelling light dots.
 * `SetLine` lays everything out after a short delay, then `DoUpdate` redraws the guides from their
 * targets while `Update` moves the dots. `TurnOn` and `TurnOff` start `MoveGuides`, which moves
 * only the targets; the redraw makes the beams follow. `_isOn` means the switch is on, so the
 * beams are out while it is false.
 */
#include "game/props/ZK_Prop_Infrared.h"

#include "engine/core/Time.h"
#include "game/props/MC_Infrare_Line.h"
#include "game/props/MC_Switch_Infrare.h"

namespace tiptoe {

void DrawSegment(LineRenderer* a, LineRenderer* b, const Vec3& from, const Vec3& to) {
  for (LineRenderer* line : {a, b}) {
    if (!line) continue;
    // The end points are world positions, so the line's own transform must not be applied to them.
    line->SetUseWorldSpace(true);
    line->SetPositionCount(2);
    line->SetPosition(0, from);
    line->SetPosition(1, to);
  }
}

void ZK_Prop_Infrared::Init() {
  // The beams are laid out a moment later, once the floor has settled its transforms.
  Invoke("SetLine", 0.02f, [this] { SetLine(); });
}

void ZK_Prop_Infrared::SetLine() {
  if (_line) _line->Init(this);
  if (_switch) _switch->Init(this);
  if (_guideTarget1 && _guideEndPos1) _guideTarget1->SetPosition(_guideEndPos1->position());
  if (_guideTarget2 && _guideEndPos2) _guideTarget2->SetPosition(_guideEndPos2->position());
  DrawGuides();
  ShowGlow();
  // Set last: a value above 0 is what lets `Update` start moving the dots.
  _lightPMoveDur = 2;
}

void ZK_Prop_Infrared::DrawGuides() {
  if (_guideLine1 && _guideTarget1)
    DrawSegment(_guideLine1.Get(), _guideLine1_2.Get(), _guideLine1->transform()->position(), _guideTarget1->position());
  if (_guideLine2 && _guideTarget2)
    DrawSegment(_guideLine2.Get(), _guideLine2_2.Get(), _guideLine2->transform()->position(), _guideTarget2->position());
}

void ZK_Prop_Infrared::ShowGlow() {
  // Inverted on purpose: the glow belongs to the extended beams, which show while `_isOn` is
  // false.
  if (_StartEffectRoot) _StartEffectRoot->SetActive(!_isOn);
  if (_EndEffectRoot) _EndEffectRoot->SetActive(!_isOn);
}

void ZK_Prop_Infrared::DoUpdate(float dt) {
  if (_line) _line->DoUpdate(dt);
  DrawGuides();
}

void ZK_Prop_Infrared::Update() {
  if (_lightPMoveDur <= 0) return;  // not laid out yet
  for (const Ref<Transform>& dot : {_traLightPoint1, _traLightPoint2})
    if (dot) dot->gameObject()->SetActive(!_isOn);
  if (_isOn) return;
  // Restarting past 2 seconds keeps the blend below within 0 to 1. At 0.5 seconds a dot is a
  // quarter of the way along its beam.
  if (_lightPMoveTimer > 2) _lightPMoveTimer = 0;
  const float t = _lightPMoveTimer / 2;
  if (_traLightPoint1 && _guideLine1 && _guideTarget1)
    _traLightPoint1->SetPosition(glm::mix(_guideLine1->transform()->position(), _guideTarget1->position(), t));
  if (_traLightPoint2 && _guideLine2 && _guideTarget2)
    _traLightPoint2->SetPosition(glm::mix(_guideLine2->transform()->position(), _guideTarget2->position(), t));
  _lightPMoveTimer += Time::deltaTime();
}

void ZK_Prop_Infrared::TurnOn() {
  if (!_isOn) {
    _isOn = true;
    if (_line) _line->TurnOn();
    StopRoutine(_guideMove);
    // `true` pulls the guides back to their line's origin; `TurnOff` passes `false` to send them
    // out again.
    _guideMove = StartRoutine(MoveGuides(true));
  }
  // Runs even when the state did not change, and after `_isOn` is set, because `ShowGlow` reads
  // it.
  ShowGlow();
}

void ZK_Prop_Infrared::TurnOff() {
  if (_isOn) {
    _isOn = false;
    if (_line) _line->TurnOff();
    StopRoutine(_guideMove);
    _guideMove = StartRoutine(MoveGuides(false));
  }
  ShowGlow();
}

Routine ZK_Prop_Infrared::MoveGuides(bool retract) {
  struct Guide {
    Ref<Transform> target;
    Vec3 from, to;
  };
  std::vector<Guide> guides;
  auto add = [&](const Ref<LineRenderer>& line, const Ref<Transform>& end, const Ref<Transform>& target) {
    // A guide lacking its line, end or target is left out, so the other one still moves.
    if (!line || !end || !target) return;
    // Both ends are read once, when the move starts, and stay fixed for the whole of it.
    const Vec3 home = line->transform()->position(), out = end->position();
    guides.push_back({target, retract ? out : home, retract ? home : out});
  };
  add(_guideLine1, _guideEndPos1, _guideTarget1);
  add(_guideLine2, _guideEndPos2, _guideTarget2);
  float timer = 0;
  while (timer < _actionDur) {
    for (auto& g : guides)
      if (g.target) g.target->SetPosition(glm::mix(g.from, g.to, timer / _actionDur));
    timer += Time::deltaTime();
    co_await WaitNextFrame{};
  }
  // Places the targets exactly at their ends, which the loop stops short of. With an `_actionDur`
  // of 0 the loop is skipped and this is the whole move.
  for (auto& g : guides)
    if (g.target) g.target->SetPosition(g.to);
}

}  // namespace tiptoe

// `_isOn` and the dot timers are not registered as fields; they are state that changes while the
// floor runs.
TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_Infrared, [](auto& t) {
  using P = tiptoe::ZK_Prop_Infrared;
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_line", &P::_line);
  t.Field("_guideLine1", &P::_guideLine1);
  t.Field("_guideEndPos1", &P::_guideEndPos1);
  t.Field("_guideTarget1", &P::_guideTarget1);
  t.Field("_guideLine2", &P::_guideLine2);
  t.Field("_guideEndPos2", &P::_guideEndPos2);
  t.Field("_guideTarget2", &P::_guideTarget2);
  t.Field("_StartEffectRoot", &P::_StartEffectRoot);
  t.Field("_EndEffectRoot", &P::_EndEffectRoot);
  t.Field("_switch", &P::_switch);
  t.Field("_closeDur", &P::_closeDur);
  t.Field("_guideLine1_2", &P::_guideLine1_2);
  t.Field("_guideLine2_2", &P::_guideLine2_2);
  t.Field("_traLightPoint1", &P::_traLightPoint1);
  t.Field("_traLightPoint2", &P::_traLightPoint2);
  t.Field("_actionDur", &P::_actionDur);
})
