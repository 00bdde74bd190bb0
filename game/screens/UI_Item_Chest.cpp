/*
 * Runs one chest of the chest room, from closed to opened. ResetChest brings back the closed look,
 * and ClickChest spends the player's turn: it draws a reward from ZK_RewardSystem, shows it on the
 * matching plate and tells the room when enough chests are open. The isOpen flag is shared between
 * chests, as each one reads it on the others.
 */
#include "game/screens/UI_Item_Chest.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/EventTriggerListener.h"
#include "game/data/ZK_CoreData.h"
#include "game/progression/ZK_RewardSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/screens/UI_IF_ChestRoom.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_Item_Chest, nullptr)

using namespace screens;

void UI_Item_Chest::Init(int index, UI_IF_ChestRoom* room) {
  _index = index;
  // The room is held as a plain pointer and must outlive the chest's clicks; with null, clicks do
  // nothing.
  _room = room;
  if (auto* listener = EventTriggerListener::Get(gameObject())) listener->onClick += ([this](GameObject*) { ClickChest(); });
}

void UI_Item_Chest::RemoveEffect() { Vis(Find(gameObject(), "FX"), false); }

void UI_Item_Chest::ResetChest() {
  Vis(Find(gameObject(), "BtnBox"), true);
  Vis(Find(gameObject(), "GiftBG"), false);
  Vis(Find(gameObject(), "BestGiftBG"), false);
  RemoveEffect();
  isOpen = false;
  Invoke("Idle", 0.02f, [this] {
    if (auto* a = GetComponent<Animator>()) a->Play("ItemChest_Idle");
  });
}

void UI_Item_Chest::ClickChest() {
  // A second click on an open chest, or one with no card left, must not draw another reward.
  if (isOpen || !_room || ZK_CoreData::instance()->CardNumber() <= 0) return;
  isOpen = true;
  // The chests still closed react from frame 0, so opening several quickly restarts their
  // animation.
  for (const Ref<UI_Item_Chest>& other : _room->chests())
    if (other && other.Get() != this && !other->isOpen)
      if (auto* a = other->GetComponent<Animator>()) a->Play("ItemChest_OpenOther", -1, 0.f);
  const SRewardItemInfo* reward = ZK_RewardSystem::instance()->OpenOneChest();
  UI_Diplomats::instance()->CB_KeyNumberChanged();
  Vis(Find(gameObject(), "BtnBox"), false);
  // The draw can return null; the box then still opens and glows, but no plate appears.
  if (reward) {
    const bool skin = reward->_rewardData._rewardType == ERewardType::Skin;
    GameObject* bg = Find(gameObject(), skin ? "BestGiftBG" : "GiftBG");
    Vis(bg, true);
    // A reward without a picture keeps the layout's coin rather than drawing a blank plate.
    if (auto* gift = Get<Image>(bg, "ImgGift"); gift && reward->_rewardData._rewardSprite)
      gift->SetTexture(reward->_rewardData._rewardSprite);
    // A skin shows no amount, so its number is cleared.
    SetText(Get<Text>(bg, "TextItemNum"), skin ? "" : std::to_string(reward->_rewardData._rewardValue));
  }
  // Every opened chest glows; the beams are kept for a skin.
  GameObject* fx = Find(gameObject(), "FX");
  Vis(fx, true);
  Vis(Find(fx, "Rays"), reward && reward->_rewardData._rewardType == ERewardType::Skin);
  if (auto* a = GetComponent<Animator>()) a->Play("ItemChest_Open");
  if (_room->OpenedCount() >= 9) _room->StarOn(this);
}

}  // namespace tiptoe
