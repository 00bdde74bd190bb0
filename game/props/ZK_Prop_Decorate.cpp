/*
 * Collects guards through `RegisterEventTarget` and notifies them all on each bump by the agent.
 */
#include "game/props/ZK_Prop_Decorate.h"

#include "engine/physics/Collision.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/player/MC_GetCurSpeed.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void ZK_Prop_Decorate::Awake() {
  // Glass reads this meter from whatever enters it and ignores objects without one; an existing
  // meter is kept, not doubled.
  if (!GetComponent<MC_GetCurSpeed>()) gameObject()->AddComponent<MC_GetCurSpeed>();
}

void ZK_Prop_Decorate::RegisterEventTarget(ZK_GuardBase* guard) { guardList.emplace_back(guard); }

void ZK_Prop_Decorate::OnCollisionEnter(const Collision& collision) {
  if (IsOnLayer(collision.gameObject, "Character")) NotifyGuards(guardList, transform());
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_Decorate, [](auto& t) { tiptoe::ZK_PropBase::DescribeFields(t); })
