/*
 * Ties an event-waiting stop to its sources: Init levels the point and registers the guard with
 * them, and Lists later checks whether a given source is one of this stop's.
 */
#include "game/guards/MC_RoadPoint_WatiEvent.h"

#include <algorithm>

#include "game/guards/IRegisterEventTarget.h"
#include "game/guards/ZK_Guard_Shout.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

void MC_RoadPoint_WatiEvent::Init(ZK_GuardBase* guard) {
  MC_RoadPointBase::Init(guard);
  for (const Ref<Transform>& source : eventObjList) {
    // The first empty entry ends registration, so entries after it are not registered with.
    if (!source) break;
    GameObject* go = source->gameObject();
    if (auto* prop = go->GetComponent<ZK_PropBase>()) {
      // Only decorations, glass and guard triggers are event sources; any other
      // prop is ignored even if the object also carries a shout guard.
      if (auto* target = dynamic_cast<IRegisterEventTarget*>(prop);
          target && (prop->_propType == EPropType::Decorate || prop->_propType == EPropType::Glass ||
                     prop->_propType == EPropType::GuardTrigger))
        target->RegisterEventTarget(guard);
    } else if (auto* shout = go->GetComponent<ZK_Guard_Shout>()) {
      shout->RegisterEventTarget(guard);
    }
  }
}

// Skips empty entries instead of stopping at them, so a source listed after a gap still matches;
// null never does.
bool MC_RoadPoint_WatiEvent::Lists(const Transform* source) const {
  return std::any_of(eventObjList.begin(), eventObjList.end(),
                     [&](const Ref<Transform>& t) { return t && t.Get() == source; });
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_RoadPoint_WatiEvent, [](auto& t) {
  tiptoe::MC_RoadPointBase::DescribeFields(t);
  t.Field("eventObjList", &tiptoe::MC_RoadPoint_WatiEvent::eventObjList);
})
