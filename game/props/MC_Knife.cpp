#include "game/props/MC_Knife.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/guards/ZK_GuardManager.h"
#include "game/player/ZK_Character.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void MC_Knife::Init() { _anim = Ref<Animator>(GetComponent<Animator>()); }

void MC_Knife::DoUpdata() {
  if (!IsPlaying() || isAttacking) return;
  if (auto* agent = ZK_Character::existing(); agent && agent->isShooting) return;
  _guardList.clear();
  Transform* self = transform();
  const Vec3 origin = self->position();
  Rigidbody* holderBody = GetComponentInParent<Rigidbody>();
  Transform* holder = holderBody ? holderBody->transform() : nullptr;
  CurrentGuards(_candidates);
  for (ZK_GuardBase* guard : _candidates) {
    if (!guard || guard->GuardState() == EGuardState::Dead || !guard->_guard) continue;
    const Vec3 body = guard->_guard->position();
    const Vec3 to = body - origin;
    isInRange = glm::length(to) <= _range;
    const Vec3 dir = glm::length(to) > 0 ? glm::normalize(to) : self->forward();
    isInAngle = Angle(self->forward(), dir) <= _angle * 0.5f;
    if (!isInRange || !isInAngle) continue;
    // The line runs level, from the middle of the agent holding the knife to
    // the guard's middle. Raised by the knife's up and aimed at the guard's
    // feet it would pass over every wall lower than the agent near the agent;
    // and it starts at the agent, not the blade, which pokes into a wall the
    // agent stands against (a ray from inside a wall does not meet it).
    const Vec3 from = holder ? holder->position() : origin;
    const Vec3 aim = body + guard->_guard->up() - from;
    const float reach = glm::length(aim);
    if (reach > 0 && Physics::Raycast(from, aim / reach, hit, _range) && IsOnLayer(hit.gameObject(), "Guard"))
      _guardList.emplace_back(guard);
  }
  if (_guardList.empty()) return;
  isAttacking = true;
  if (_anim) _anim->Play("Attack");
  if (auto* effects = Zk_EffectManager::existing()) {
    effects->PlayEffect(_effAttack, self, origin);
    Transform* first = _guardList.front()->_guard.Get();
    effects->PlayEffect(_effAim, first, first->position());
  }
  Invoke("AttackGuard", 0.2f, [this] { AttackGuard(); });
}

void MC_Knife::AttackGuard() {
  // A guard that caught the agent during the swing ended the run: the stab
  // must not land on the guard that won.
  if (!IsPlaying()) _guardList.clear();
  const Vec3 knife = transform()->position();
  for (const auto& guard : _guardList) {
    if (!guard || !guard->_guard) continue;
    guard->ShootDead(knife);
    Transform* body = guard->_guard.Get();
    const Vec3 toKnife = glm::length(knife - body->position()) > 0 ? glm::normalize(knife - body->position()) : Vec3{0};
    if (auto* effects = Zk_EffectManager::existing())
      effects->PlayEffect(_effHit, nullptr, body->position() + 2.f * toKnife + 2.f * body->up());
  }
  isAttacking = false;
}

void MC_Knife::ResetKnife() {
  CancelInvoke("AttackGuard");
  isAttacking = false;
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Knife, [](auto& t) {
  using K = tiptoe::MC_Knife;
  t.Field("_range", &K::_range);
  t.Field("_angle", &K::_angle);
  t.Field("_effAttack", &K::_effAttack);
  t.Field("_effHit", &K::_effHit);
  t.Field("_effAim", &K::_effAim);
})
