/*
 * Sets up the grid shortly after Init, redraws its three wires on every update and flips its live
 * state on request. SetLine hands this object to the switch, draws the wires, gives the line its
 * target and places the spark strips. The live state sits in _isOn, which ShowLive copies to the
 * line root and both end effects; drawing the wires does not depend on it.
 */
#include "game/props/ZK_Prop_PowerGrid.h"

#include "game/props/MC_PowerGrid_Line.h"
#include "game/props/MC_Switch_PowerGrid.h"
#include "game/props/ZK_Prop_Infrared.h"

namespace tiptoe {

void ZK_Prop_PowerGrid::Init() {
  Invoke("SetLine", 0.02f, [this] { SetLine(); });
}

void ZK_Prop_PowerGrid::SetLine() {
  if (_switch) _switch->Init(this);
  DrawWires();
  if (_line) _line->Init(_guideTarget1.Get());
  // _isOn is a registered field, so the effects must be matched to its starting value before the
  // first toggle.
  ShowLive();
  // Without a start or target for the first wire the length is 0, which shrinks all the strips to
  // nothing.
  const float d = (_guideLine1 && _guideTarget1)
                      ? glm::distance(_guideLine1->transform()->position(), _guideTarget1->position())
                      : 0.f;
  // All three spark strips take the first wire's length; the posts stand in a row.
  const std::pair<Ref<Transform>, std::pair<Ref<LineRenderer>, Ref<Transform>>> sparks[] = {
      {_effect1, {_guideLine1, _guideTarget1}},
      {_effect2, {_guideLine2, _guideTarget2}},
      {_effect3, {_guideLine3, _guideTarget3}}};
  for (const auto& [effect, wire] : sparks) {
    if (!effect) continue;
    // With the first wire 8 units long, every strip gets an x scale of 2. The position is its own
    // wire's midpoint: ends at x 1 and 9 put it at x 5. A strip whose wire lacks an end is scaled
    // but not moved.
    effect->SetLocalScale({0.25f * d, 0, 0});
    if (wire.first && wire.second)
      effect->SetPosition((wire.first->transform()->position() + wire.second->position()) * 0.5f);
  }
}

void ZK_Prop_PowerGrid::DrawWires() {
  if (_guideLine1 && _guideTarget1)
    DrawSegment(_guideLine1.Get(), _guideLine1_2.Get(), _guideLine1->transform()->position(), _guideTarget1->position());
  if (_guideLine2 && _guideTarget2)
    DrawSegment(_guideLine2.Get(), _guideLine2_2.Get(), _guideLine2->transform()->position(), _guideTarget2->position());
  if (_guideLine3 && _guideTarget3)
    DrawSegment(_guideLine3.Get(), _guideLine3_2.Get(), _guideLine3->transform()->position(), _guideTarget3->position());
}

void ZK_Prop_PowerGrid::ShowLive() {
  for (const Ref<GameObject>& go : {_lineRoot, _StartEffectRoot, _EndEffectRoot})
    if (go) go->SetActive(_isOn);
}

// Both ends are read afresh on each update, so a wire follows a post that moves.
void ZK_Prop_PowerGrid::DoUpdate(float) { DrawWires(); }

void ZK_Prop_PowerGrid::SwitchLine() {
  // The flag flips first because ShowLive reads it.
  _isOn = !_isOn;
  ShowLive();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_PowerGrid, [](auto& t) {
  using P = tiptoe::ZK_Prop_PowerGrid;
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_guideLine1", &P::_guideLine1);
  t.Field("_guideTarget1", &P::_guideTarget1);
  t.Field("_guideLine2", &P::_guideLine2);
  t.Field("_guideTarget2", &P::_guideTarget2);
  t.Field("_guideLine3", &P::_guideLine3);
  t.Field("_guideTarget3", &P::_guideTarget3);
  t.Field("_effect1", &P::_effect1);
  t.Field("_effect2", &P::_effect2);
  t.Field("_effect3", &P::_effect3);
  t.Field("_lineRoot", &P::_lineRoot);
  t.Field("_StartEffectRoot", &P::_StartEffectRoot);
  t.Field("_EndEffectRoot", &P::_EndEffectRoot);
  t.Field("_switch", &P::_switch);
  t.Field("_line", &P::_line);
  t.Field("_guideLine1_2", &P::_guideLine1_2);
  t.Field("_guideLine2_2", &P::_guideLine2_2);
  t.Field("_guideLine3_2", &P::_guideLine3_2);
  t.Field("_isOn", &P::_isOn);
})
