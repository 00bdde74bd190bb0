/*
 * Filters the physics contacts of a guard's body and hands the relevant ones to the guard given to
 * Init. Enter and exit share one filter, so the guard hears of an exit for the same kinds of
 * object as of an enter.
 */
#include "game/guards/MC_OnColl_Guard.h"

#include "engine/physics/Collision.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/level/ZK_SceneManager.h"
#include "game/props/PropRules.h"

namespace tiptoe {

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
  if (scene && effects) {
    // Contact 0 can only be read when there is one; with none the effect plays at this object's
    // position.
    const Vec3 at = collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
    effects->PlayEffect(scene->_hitEffect, nullptr, at);
  }
  if (_guard) _guard->OnCollEnter(collision);
}

void MC_OnColl_Guard::OnCollisionExit(const Collision& collision) {
  if (Forwarded(collision) && _guard) _guard->OnCollExit(collision);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_OnColl_Guard, nullptr)
