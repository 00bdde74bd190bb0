#include "game/guards/ZK_Guard_Sleep.h"

#include "engine/physics/Collider.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"

namespace tiptoe {

void ZK_Guard_Sleep::Init() {
  ZK_GuardBase::Init();
  _Trigger = Ref<Collider>(GetComponent<Collider>());
}

void ZK_Guard_Sleep::DoUpdate(float) {
  if (_rig) LevelPull();
}

void ZK_Guard_Sleep::OnTriggerEnter(Collider* other) {
  if (!other || !_Trigger || !_Trigger->enabled()) return;
  auto* agent = ZK_Character::existing();
  if (!agent || agent->CharacterState() != ECharacterState::Playing) return;
  if (!other->gameObject()->GetComponent<Rigidbody>()) return;
  if (_guardState == EGuardState::Dead) return;
  WakeUp();
}

void ZK_Guard_Sleep::WakeUp() {
  if (_sleepEffect) _sleepEffect->SetActive(false);
  if (!_anim) return;
  _anim->Play("Police_WakeUp");
  Transform* body = Body();
  Rigidbody* rig = body->gameObject()->GetComponent<Rigidbody>();
  if (!rig) rig = body->gameObject()->AddComponent<Rigidbody>();
  rig->SetConstraints(RigidbodyConstraints::FreezeRotation);
  rig->SetUseGravity(false);
  _rig = Ref<Rigidbody>(rig);
  _Trigger->SetEnabled(false);  // a guard wakes once
  Invoke("FreezePose", 1.f, [this] {
    if (_anim) _anim->SetEnabled(false);
  });
  if (IsAgentCamouflaged()) return;
  if (auto* scene = ZK_SceneManager::existing()) PlayBodyEffect(scene->_symbolEffect);
  if (auto* game = ZK_Game::existing()) game->CharacterDead(EDeathCause::WokenSleeper);
}

void ZK_Guard_Sleep::SetGuardState(EGuardState value) {
  if (_guardState == value) return;
  _guardState = value;
  if (value != EGuardState::Dead) return;
  Transform* body = _guard ? _guard.Get() : nullptr;
  if (!body || body->gameObject()->GetComponent<Rigidbody>()) return;  // a woken guard only changes state
  Rigidbody* rig = body->gameObject()->AddComponent<Rigidbody>();
  rig->SetConstraints(RigidbodyConstraints::None);
  rig->SetUseGravity(false);
  _rig = Ref<Rigidbody>(rig);
  SettleWhenDead();
  if (auto* agent = ZK_Character::existing()) KnockAway(agent->transform()->position(), 10.f);
  if (_Trigger) _Trigger->SetEnabled(false);
  if (_anim) _anim->SetEnabled(false);
  if (_sleepEffect) _sleepEffect->SetActive(false);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Guard_Sleep, [](auto& t) {
  tiptoe::ZK_GuardBase::DescribeFields(t);
  t.Field("_sleepEffect", &tiptoe::ZK_Guard_Sleep::_sleepEffect);
})
