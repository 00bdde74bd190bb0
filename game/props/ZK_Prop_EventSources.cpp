/*
 * Turns physics contacts into game events. Glass, decorations and guard triggers each collect
 * guards through RegisterEventTarget and hand that list, with their own transform, to NotifyGuards
 * when a contact qualifies. Layer names decide who counts, except for glass, which looks at the
 * speed meter on the body. The roof answers enter and exit with a fade routine that carries its
 * colour over from one fade to the next, and the camouflage pick-up switches itself off after one
 * use.
 */
#include "game/props/ZK_Prop_EventSources.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/player/MC_GetCurSpeed.h"
#include "game/player/ZK_Character.h"
#include "game/props/PropRules.h"

namespace tiptoe {

// ---- glass ----

void ZK_Prop_Glass::Init() {
  // The panes are found by child name. A missing "Wall" is tolerated, but without "BrokenWall" the
  // glass never breaks.
  if (Transform* t = transform()->Find("Wall")) wall = Ref<GameObject>(t->gameObject());
  if (Transform* t = transform()->Find("BrokenWall")) BrokenWall = Ref<GameObject>(t->gameObject());
  _coll = Ref<Collider>(GetComponent<Collider>());
}

void ZK_Prop_Glass::RegisterEventTarget(ZK_GuardBase* guard) { guardList.emplace_back(guard); }

void ZK_Prop_Glass::OnTriggerEnter(Collider* other) {
  if (!other) return;
  auto* meter = other->gameObject()->GetComponent<MC_GetCurSpeed>();
  // The limit is exclusive: at the default of 6, a body moving at exactly 6 leaves the glass
  // whole. A body without a meter cannot break it at any speed.
  if (!meter || meter->curSpeed <= breakingSpeed) return;
  // The active broken pane doubles as the "already broken" flag, so a further contact cannot
  // notify the guards again.
  if (!BrokenWall || BrokenWall->activeSelf()) return;
  if (wall) wall->SetActive(false);
  BrokenWall->SetActive(true);
  if (_coll) _coll->SetEnabled(false);  // it breaks once
  NotifyGuards(guardList, transform());
}

// ---- decoration ----

void ZK_Prop_Decorate::Awake() {
  // A meter that is already on the object is kept instead of adding a second one.
  if (!GetComponent<MC_GetCurSpeed>()) gameObject()->AddComponent<MC_GetCurSpeed>();
}

void ZK_Prop_Decorate::RegisterEventTarget(ZK_GuardBase* guard) { guardList.emplace_back(guard); }

void ZK_Prop_Decorate::OnCollisionEnter(const Collision& collision) {
  if (IsOnLayer(collision.gameObject, "Character")) NotifyGuards(guardList, transform());
}

// ---- guard trigger ----

void ZK_Prop_GuardTrigger::RegisterEventTarget(ZK_GuardBase* guard) { guardList.emplace_back(guard); }

void ZK_Prop_GuardTrigger::OnTriggerEnter(Collider* other) {
  if (!other) return;
  for (const char* layer : {"Character", "Decorate", "Guard", "Prop"})
    if (IsOnLayer(other, layer)) {
      NotifyGuards(guardList, transform());
      // One match is enough; returning here keeps an entering collider from notifying the guards
      // more than once.
      return;
    }
}

// ---- roof ----

void ZK_Prop_HouseTop::Init() {
  _mesh = Ref<MeshRenderer>(gameObject()->GetComponentInChildren<MeshRenderer>(true));
  if (!_showM.empty()) _show = Material::Load(_showM);
  if (!_hideM.empty()) _hide = Material::Load(_hideM);
  if (_mesh && _show) _mesh->SetMaterial(_show);
  _CurColor = Color::White();
}

void ZK_Prop_HouseTop::OnTriggerEnter(Collider* other) {
  if (!IsOnLayer(other, "Character")) return;
  // A running fade is stopped first, otherwise two routines would write _CurColor and the material
  // in turn.
  StopRoutine(_fade);
  _fade = StartRoutine(Fade(alpha, false));
}

void ZK_Prop_HouseTop::OnTriggerExit(Collider* other) {
  if (!IsOnLayer(other, "Character")) return;
  StopRoutine(_fade);
  _fade = StartRoutine(Fade(1, true));
}

Routine ZK_Prop_HouseTop::Fade(float targetAlpha, bool restoreOpaque) {
  if (!_mesh) co_return;
  if (_hide) _mesh->SetMaterial(_hide);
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
    // The mesh may have been destroyed while the routine was suspended.
    if (!_mesh) co_return;
  }
  // The loop stops before k reaches 1, so the exact target is set here. A durTime of 0 skips the
  // loop and lands here at once.
  apply(to);
  // The opaque material returns only after alpha has reached its target; swapping earlier would
  // cut the fade short.
  if (restoreOpaque && _show) _mesh->SetMaterial(_show);
}

// ---- camouflage ----

void ZK_Prop_Camouflage::Init() {
  const Vec3 p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, 0, p.z});
}

void ZK_Prop_Camouflage::OnTriggerEnter(Collider* other) {
  if (!IsOnLayer(other, "Character") || !gameObject()->activeSelf()) return;
  if (auto* agent = ZK_Character::existing()) agent->StartCamouflage();
  // The pick-up is used up even when no agent exists to receive the camouflage.
  gameObject()->SetActive(false);  // single use
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_Glass, [](auto& t) {
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("breakingSpeed", &tiptoe::ZK_Prop_Glass::breakingSpeed);
})
TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_Decorate, [](auto& t) { tiptoe::ZK_PropBase::DescribeFields(t); })
TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_GuardTrigger, [](auto& t) { tiptoe::ZK_PropBase::DescribeFields(t); })
TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_HouseTop, [](auto& t) {
  using H = tiptoe::ZK_Prop_HouseTop;
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("alpha", &H::alpha);
  t.Field("durTime", &H::durTime);
  t.Field("_showM", &H::_showM);
  t.Field("_hideM", &H::_hideM);
})
TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_Camouflage, [](auto& t) { tiptoe::ZK_PropBase::DescribeFields(t); })
