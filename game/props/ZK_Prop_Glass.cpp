/*
 * Swaps the whole wall for the broken one when a fast enough object enters, then notifies the
 * registered guards. `Init` must run first, because it finds both walls by child name.
 */
#include "game/props/ZK_Prop_Glass.h"

#include "engine/physics/Collider.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/player/MC_GetCurSpeed.h"

namespace tiptoe {

void ZK_Prop_Glass::Init() {
  if (Transform* t = transform()->Find("Wall")) wall = Ref<GameObject>(t->gameObject());
  if (Transform* t = transform()->Find("BrokenWall")) BrokenWall = Ref<GameObject>(t->gameObject());
  _coll = Ref<Collider>(GetComponent<Collider>());
}

void ZK_Prop_Glass::RegisterEventTarget(ZK_GuardBase* guard) { guardList.emplace_back(guard); }

void ZK_Prop_Glass::OnTriggerEnter(Collider* other) {
  if (!other) return;
  auto* meter = other->gameObject()->GetComponent<MC_GetCurSpeed>();
  // The speed must exceed the limit: at the default 6, exactly 6 does not break it.
  if (!meter || meter->curSpeed <= breakingSpeed) return;
  // An active broken wall means the glass is already shattered.
  if (!BrokenWall || BrokenWall->activeSelf()) return;
  if (wall) wall->SetActive(false);
  BrokenWall->SetActive(true);
  if (_coll) _coll->SetEnabled(false);  // it breaks once
  NotifyGuards(guardList, transform());
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_Glass, [](auto& t) {
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("breakingSpeed", &tiptoe::ZK_Prop_Glass::breakingSpeed);
})
