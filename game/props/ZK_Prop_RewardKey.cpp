/*
 * Counts a card for the level when a character touches the key, tells the screens, hides the key
 * and plays the pick-up animation on the agent that touched it.
 */
#include "game/props/ZK_Prop_RewardKey.h"

#include "engine/physics/Collider.h"
#include "game/core/GameScreens.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void ZK_Prop_RewardKey::Init() {
  // A key without a parent is left as placed; otherwise the parent also loses its rotation.
  if (Transform* parent = transform()->parent()) {
    FlattenParent(this);
    parent->SetLocalRotation(Quat{1, 0, 0, 0});
  }
}

void ZK_Prop_RewardKey::OnTriggerEnter(Collider* other) {
  // Taking the key deactivates it, so a further contact, such as the other agent's, stops here and
  // cannot count it twice.
  if (!IsOnLayer(other, "Character") || !gameObject()->activeInHierarchy()) return;
  if (auto* scene = ZK_SceneManager::existing()) scene->AddCard();
  // Comes after AddCard, so that screens refreshing now can show the new number.
  GameScreens::Get().CB_KeyNumberChanged();
  gameObject()->SetActive(false);
  if (IsSecondAgent(other->gameObject())) {
    if (auto* second = ZK_Character2::existing()) second->PlayAnimGetCard();
  } else if (auto* agent = ZK_Character::existing()) {
    agent->PlayAnimGetCard();
  }
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_RewardKey, [](auto& t) { tiptoe::ZK_PropBase::DescribeFields(t); })
