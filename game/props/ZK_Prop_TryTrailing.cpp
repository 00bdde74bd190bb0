/*
 * Starts a trail try-out when a character touches the pick-up, then hides the pick-up and plays
 * its effect on the agent. The trail system keeps the try-out; this object only triggers it.
 */
#include "game/props/ZK_Prop_TryTrailing.h"

#include "engine/physics/Collider.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/player/ZK_Character.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void ZK_Prop_TryTrailing::Init() { FlattenParent(this); }

void ZK_Prop_TryTrailing::OnTriggerEnter(Collider* other) {
  if (!IsOnLayer(other, "Character") || !gameObject()->activeInHierarchy()) return;
  ZK_TrailingSystem::instance()->TryOutTrailing();
  // Once inactive, the pick-up fails the check above, so it works once. It is spent even if no
  // effect can be played.
  gameObject()->SetActive(false);
  auto* agent = ZK_Character::existing();
  // The effect is given the agent's transform and position, not those of the pick-up, which is
  // already hidden.
  if (auto* effects = Zk_EffectManager::existing(); effects && agent)
    effects->PlayEffect(_eff, agent->transform(), agent->transform()->position());
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_TryTrailing, [](auto& t) {
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_eff", &tiptoe::ZK_Prop_TryTrailing::_eff);
})
