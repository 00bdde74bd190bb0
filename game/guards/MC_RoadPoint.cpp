/*
 * Prepares the stops of a guard's route and passes body contacts on to the guard. Init levels a
 * point with its parent; the event-waiting kind then also registers the guard with the sources in
 * its list, and Lists tells whether a given source belongs to that stop. The contact forwarder
 * holds a guard reference set by its own Init and has nobody to notify before that. The
 * registrations at the end name the fields that content can set.
 */
#include "game/guards/MC_RoadPoint.h"

#include <algorithm>

#include "engine/physics/Collision.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/guards/ZK_Guard_Shout.h"
#include "game/level/ZK_SceneManager.h"
#include "game/props/PropRules.h"
#include "game/props/ZK_Prop_EventSources.h"

namespace tiptoe {

void MC_RoadPointBase::Init(ZK_GuardBase*) {
  const Vec3 p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, 0, p.z});
}

void MC_RoadPoint_WatiEvent::Init(ZK_GuardBase* guard) {
  MC_RoadPointBase::Init(guard);
  for (const Ref<Transform>& source : eventObjList) {
    // An empty entry ends the list: with {A, empty, B} the guard registers with A at most.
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

// Compares identity and skips empty entries, so unlike Init it looks past a gap: with {A, empty,
// B} it is true for B. A null source never matches.
bool MC_RoadPoint_WatiEvent::Lists(const Transform* source) const {
  return std::any_of(eventObjList.begin(), eventObjList.end(),
                     [&](const Ref<Transform>& t) { return t && t.Get() == source; });
}

void MC_OnColl_Guard::Init(ZK_GuardBase* guard) { _guard = Ref<ZK_GuardBase>(guard); }

namespace {
bool Forwarded(const Collision& c) {
  return c.gameObject && (IsOnLayer(c.gameObject, "Character") || IsPushObject(c.gameObject));
}
}  // namespace

void MC_OnColl_Guard::OnCollisionEnter(const Collision& collision) {
  if (!Forwarded(collision)) return;
  auto* scene = ZK_SceneManager::existing();
  auto* effects = Zk_EffectManager::existing();
  // The effect is optional: without either manager the contact still reaches the guard.
  if (scene && effects) {
    const Vec3 at = collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
    effects->PlayEffect(scene->_hitEffect, nullptr, at);
  }
  if (_guard) _guard->OnCollEnter(collision);
}

void MC_OnColl_Guard::OnCollisionExit(const Collision& collision) {
  if (Forwarded(collision) && _guard) _guard->OnCollExit(collision);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_RoadPoint_Normal, [](auto& t) { tiptoe::MC_RoadPointBase::DescribeFields(t); })
TIPTOE_REGISTER_COMPONENT(tiptoe::MC_RoadPoint_Stand, [](auto& t) {
  tiptoe::MC_RoadPointBase::DescribeFields(t);
})
TIPTOE_REGISTER_COMPONENT(tiptoe::MC_RoadPoint_WaitTime, [](auto& t) {
  // The inherited kind is described along with the wait, so content can override the kind that the
  // constructor set.
  tiptoe::MC_RoadPointBase::DescribeFields(t);
  t.Field("_waitTime", &tiptoe::MC_RoadPoint_WaitTime::_waitTime);
})
TIPTOE_REGISTER_COMPONENT(tiptoe::MC_RoadPoint_WatiEvent, [](auto& t) {
  tiptoe::MC_RoadPointBase::DescribeFields(t);
  t.Field("eventObjList", &tiptoe::MC_RoadPoint_WatiEvent::eventObjList);
})
TIPTOE_REGISTER_COMPONENT(tiptoe::PatrolWaypoint, [](auto& t) {
  t.Field("StopProbability", &tiptoe::PatrolWaypoint::StopProbability);
  t.Field("StopDuration", &tiptoe::PatrolWaypoint::StopDuration);
  t.Field("StopDurationVariation", &tiptoe::PatrolWaypoint::StopDurationVariation);
})
TIPTOE_REGISTER_COMPONENT(tiptoe::MC_OnColl_Guard, nullptr)
