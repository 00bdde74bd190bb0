/*
 * Fades the roof out when the agent's layer enters and back in when it leaves. Both triggers
 * replace the running `Fade`, and `_CurColor` carries the colour reached from one fade to the
 * next.
 */
#include "game/props/ZK_Prop_HouseTop.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void ZK_Prop_HouseTop::Init() {
  _mesh = Ref<MeshRenderer>(gameObject()->GetComponentInChildren<MeshRenderer>(true));
  if (!_showM.empty()) _show = Material::Load(_showM);
  if (!_hideM.empty()) _hide = Material::Load(_hideM);
  if (_mesh && _show) _mesh->SetMaterial(_show);
  _CurColor = Color::White();
}

void ZK_Prop_HouseTop::OnTriggerEnter(Collider* other) {
  if (!IsOnLayer(other, "Character")) return;
  StopRoutine(_fade);
  _fade = StartRoutine(Fade(alpha, false));
}

void ZK_Prop_HouseTop::OnTriggerExit(Collider* other) {
  if (!IsOnLayer(other, "Character")) return;
  // Without this the old fade and the new one would both write the colour.
  StopRoutine(_fade);
  _fade = StartRoutine(Fade(1, true));
}

Routine ZK_Prop_HouseTop::Fade(float targetAlpha, bool restoreOpaque) {
  if (!_mesh) co_return;
  if (_hide) _mesh->SetMaterial(_hide);
  // Starting from the current colour avoids a jump. With the defaults, leaving after 0.1 of 0.2
  // seconds starts the way back at about alpha 0.55.
  const Color from = _CurColor;
  const Color to{1, 1, 1, targetAlpha};
  auto apply = [&](const Color& c) {
    _CurColor = c;
    if (auto m = _mesh->material()) m->SetColor("_Color", c);
  };
  float timer = 0;
  while (timer < durTime) {
    const float k = timer / durTime;
    apply(Color{from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
                from.a + (to.a - from.a) * k});
    timer += Time::deltaTime();
    co_await WaitNextFrame{};
    if (!_mesh) co_return;
  }
  // The loop ends before the full blend, so the target is applied here. A `durTime` of 0 skips the
  // loop and lands here directly.
  apply(to);
  // Swapped last, since the fade needs the fading material until full alpha is reached.
  if (restoreOpaque && _show) _mesh->SetMaterial(_show);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_HouseTop, [](auto& t) {
  using H = tiptoe::ZK_Prop_HouseTop;
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("alpha", &H::alpha);
  t.Field("durTime", &H::durTime);
  t.Field("_showM", &H::_showM);
  t.Field("_hideM", &H::_hideM);
})
