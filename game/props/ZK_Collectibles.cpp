/*
 * Runs the level's pick-ups: coins, the money box, the chest key and the trail try-out. Each Init
 * brings the pick-up down to local height 0, the coin through its own transform and the others
 * through their parent. A touch then passes the reward to the system that keeps it: core data for
 * gold, the scene manager for box prices and cards, the trailing system for trails. Coins also
 * need DoUpdate to fly to the first agent, but they pay only on the trigger touch.
 */
#include "game/props/ZK_Collectibles.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/core/GameScreens.h"
#include "game/data/ZK_CoreData.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/props/PropRules.h"
#include "game/props/ZK_PropManager.h"

namespace tiptoe {

namespace {
void FlattenParent(Component* c) {
  if (Transform* parent = c->transform()->parent()) {
    const Vec3 p = parent->localPosition();
    parent->SetLocalPosition({p.x, 0, p.z});
  }
}
}  // namespace

// ---- coin ----

void ZK_Prop_Coin::Init() {
  // Clears the flight state, so a coin initialised again waits at rest until it is attracted anew.
  isMove = false;
  timer = 0;
  goldObj = Ref<ZK_GoldObject>(GetComponent<ZK_GoldObject>());
  const Vec3 p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, 0, p.z});
}

void ZK_Prop_Coin::DoUpdate(float dt) {
  auto* agent = ZK_Character::existing();
  if (!agent) return;
  Transform* self = transform();
  const Vec3 target = agent->transform()->position();
  if (!isMove) {
    const Vec3 to = target - self->position();
    const float distance = glm::length(to);
    // A distance of 0 is left out along with coins out of range; such a coin needs no flight.
    if (distance >= agent->_coinRange || distance <= 0) return;
    // A coin behind a wall stays where it is (the agent can still walk into it).
    // The line is aimed from the raised coin at the agent's middle, so it runs
    // level: along the coin-to-agent direction it would climb over low walls.
    const Vec3 eye = self->position() + self->up();
    const Vec3 aim = target - eye;
    const float reach = glm::length(aim);
    RaycastHit hit;
    // The first thing hit must be on the Character layer, so a wall in between blocks the pull.
    // The check is repeated each update until it succeeds; after that, isMove keeps the coin
    // flying even if the line is broken.
    if (reach > 0 && Physics::Raycast(eye, aim / reach, hit, agent->_coinRange) &&
        IsOnLayer(hit.gameObject(), "Character"))
      isMove = true;
  } else if (timer < 0.5f) {
    // Each step covers a growing share of the distance still left. With dt 0.125 the shares are 0,
    // 0.25, 0.5 and 0.75, leaving about 9% of the way to an agent standing still. The target is
    // read anew each update, so the coin follows a moving agent.
    self->SetPosition(glm::mix(self->position(), target, timer * 2));
    timer += dt;
  }
}

void ZK_Prop_Coin::OnTriggerEnter(Collider* other) {
  // Only the first agent collects coins.
  if (!other || !IsFirstAgent(other->gameObject())) return;
  // A coin without a gold component is worth 1. The gold is added before the money text is
  // refreshed.
  ZK_CoreData::instance()->AddGold(goldObj ? goldObj->_goldValue : 1);
  GameScreens::Get().RefreshShowMoneyText(false);
  if (auto* agent = ZK_Character::existing()) agent->PlayAnimGetCoin();
  // The manager is told while the coin still exists, so destroying it comes last.
  if (auto* manager = gameObject()->GetComponentInParent<ZK_PropManager>(true)) manager->RemoveProp(this);
  World::Current().Destroy(gameObject());
}

// ---- money box ----

void MC_Prop_MoneyBox::Init() {
  _anim = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>(true));
  if (_effIdle) _effIdle->SetActive(true);
  if (_effOpen) _effOpen->SetActive(false);
  FlattenParent(this);
}

void MC_Prop_MoneyBox::OnCollisionEnter(const Collision& collision) {
  if (isOpen || !gameObject()->activeInHierarchy() || !IsOnLayer(collision.gameObject, "Character")) return;
  // Set before paying, so later collisions return at the check above.
  isOpen = true;  // a box pays once
  if (auto* scene = ZK_SceneManager::existing()) scene->AddMoneyBoxPrice();
  if (_anim) _anim->Play("M_SA_case_01open");
  if (_effIdle) _effIdle->SetActive(false);
  if (_effOpen) _effOpen->SetActive(true);
}

// ---- chest key ----

void ZK_Prop_RewardKey::Init() {
  if (Transform* parent = transform()->parent()) {
    FlattenParent(this);
    // The parent's rotation is cleared too, so the key stands upright relative to whatever holds
    // that parent.
    parent->SetLocalRotation(Quat{1, 0, 0, 0});
  }
}

void ZK_Prop_RewardKey::OnTriggerEnter(Collider* other) {
  // IsOnLayer returns false for a null collider, which is why `other` can be used below without
  // its own check.
  if (!IsOnLayer(other, "Character") || !gameObject()->activeInHierarchy()) return;
  if (auto* scene = ZK_SceneManager::existing()) scene->AddCard();
  GameScreens::Get().CB_KeyNumberChanged();
  // Hiding the key also marks it as taken, because the check above rejects touches on an inactive
  // object.
  gameObject()->SetActive(false);
  if (IsSecondAgent(other->gameObject())) {
    if (auto* second = ZK_Character2::existing()) second->PlayAnimGetCard();
  } else if (auto* agent = ZK_Character::existing()) {
    agent->PlayAnimGetCard();
  }
}

// ---- trail try-out ----

void ZK_Prop_TryTrailing::Init() { FlattenParent(this); }

void ZK_Prop_TryTrailing::OnTriggerEnter(Collider* other) {
  if (!IsOnLayer(other, "Character") || !gameObject()->activeInHierarchy()) return;
  ZK_TrailingSystem::instance()->TryOutTrailing();
  // Deactivated before the effect is played, so the effect is attached to the agent and not to
  // this object.
  gameObject()->SetActive(false);
  auto* agent = ZK_Character::existing();
  // The effect plays at the first agent, whichever agent touched the pick-up, and is skipped when
  // that agent or the effect manager is absent.
  if (auto* effects = Zk_EffectManager::existing(); effects && agent)
    effects->PlayEffect(_eff, agent->transform(), agent->transform()->position());
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_GoldObject, [](auto& t) { t.Field("_goldValue", &tiptoe::ZK_GoldObject::_goldValue); })
TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_Coin, [](auto& t) { tiptoe::ZK_PropBase::DescribeFields(t); })
TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Prop_MoneyBox, [](auto& t) {
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_effIdle", &tiptoe::MC_Prop_MoneyBox::_effIdle);
  t.Field("_effOpen", &tiptoe::MC_Prop_MoneyBox::_effOpen);
})
TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_RewardKey, [](auto& t) { tiptoe::ZK_PropBase::DescribeFields(t); })
TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_TryTrailing, [](auto& t) {
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_eff", &tiptoe::ZK_Prop_TryTrailing::_eff);
})
