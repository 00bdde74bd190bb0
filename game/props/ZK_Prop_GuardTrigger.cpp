/*
 * Notifies every registered guard each time something on one of four layers enters.
 */
#include "game/props/ZK_Prop_GuardTrigger.h"

#include "engine/physics/Collider.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void ZK_Prop_GuardTrigger::RegisterEventTarget(ZK_GuardBase* guard) { guardList.emplace_back(guard); }

void ZK_Prop_GuardTrigger::OnTriggerEnter(Collider* other) {
  if (!other) return;
  for (const char* layer : {"Character", "Decorate", "Guard", "Prop"})
    if (IsOnLayer(other, layer)) {
      NotifyGuards(guardList, transform());
      // Stops at the first matching layer, so one entry notifies the guards once. Later entries
      // notify them again.
      return;
    }
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_GuardTrigger, [](auto& t) { tiptoe::ZK_PropBase::DescribeFields(t); })
