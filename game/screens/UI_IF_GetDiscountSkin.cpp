/*
 * Offers the last drawn skin at a reduced coin price, then lets the game continue. Refresh takes
 * the skin and its full price, and Cost turns that into the amount the label shows and onUpdate
 * compares with the player's coins. ClickBuy asks the skin system for the unlock and runs
 * CloseWithSkin only on success. CB_AddCoin just plays the coin flight and leaves the form open.
 */
#include "game/screens/UI_IF_GetDiscountSkin.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/ZK_Game.h"
#include "game/data/ZK_CoreData.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/screens/AdButton.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_GetDiscountSkin, nullptr)

using namespace screens;

namespace {
// %g rounds to six significant digits and drops trailing zeros, which hides float noise: a
// SkinDiscount of 0.7 shows as "30" and one of 0.875 as "12.5".
std::string Decimal(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
}  // namespace

void UI_IF_GetDiscountSkin::Init() {
  InitOffer("AddCoin", "BtnAD");
  GameObject* me = gameObject();
  _btnBuy = Get<Selectable>(me, "BtnBuy");
  _animForm = GetComponent<Animator>();
  SetText(Get<Text>(me, "TextADMoney"), "+" + std::to_string(ZK_CoreData::_globalData.SkinPriceAD));
  SetText(Get<Text>(me, "TextOff"), Decimal((1.f - ZK_CoreData::_globalData.SkinDiscount) * 100.f) + "%\nOFF");
  RigisterButtonObjectEvent("BtnClose", [](GameObject*) { ZK_Game::instance()->GameContinue(); });
  RigisterButtonObjectEvent("BtnBuy", [this](GameObject*) { ClickBuy(); });
  RigisterButtonObjectEvent("BtnAD", [this](GameObject*) { ClickCoinAd(_animAD.Get()); });
}

// For example, a full price of 999 at a SkinDiscount of 0.5 gives 499.5, and so 499.
int UI_IF_GetDiscountSkin::Cost() const {
  if (_price < 0) return -1;
  // The same float product the skin system charges, so the shown price is the one paid.
  return static_cast<int>(ZK_CoreData::_globalData.SkinDiscount * static_cast<float>(_price));
}

void UI_IF_GetDiscountSkin::Refresh() {
  GameObject* me = gameObject();
  ShowOffer();
  // CloseWithSkin hides both buttons, so a form shown again has to bring them back.
  Vis(Find(me, "BtnBuy"), true);
  Vis(Find(me, "BtnAD"), true);
  ZK_SkinSystem* skins = ZK_SkinSystem::existing();
  _skinInfo = skins ? skins->_curDropSkinInfo : nullptr;
  const EUnlockType kind = _skinInfo ? _skinInfo->_unlockType : EUnlockType::DefaultUnlock;
  // Only the two coin unlock types have a price. Anything else, or no skin, leaves -1, which
  // empties the price label and disables the buy button.
  _price = kind == EUnlockType::CoinUnlock1   ? ZK_CoreData::_globalData.SkinPrice1
           : kind == EUnlockType::CoinUnlock2 ? ZK_CoreData::_globalData.SkinPrice2
                                              : -1;
  if (auto* icon = Get<Image>(me, "ImgSkinIcon")) {
    icon->SetTexture(_skinInfo ? _skinInfo->_icon : nullptr);
    // Opened without a drawn skin (by name only): no blank picture.
    icon->SetEnabled(_skinInfo != nullptr);
  }
  SetText(Get<Text>(me, "TextCoin"), Cost() >= 0 ? std::to_string(Cost()) : "");
}

void UI_IF_GetDiscountSkin::onUpdate() {
  // Checked every frame, so the button becomes usable as soon as the balance reaches the cost.
  if (Selectable* buy = _btnBuy.Get()) {
    const int cost = Cost();
    buy->SetInteractable(cost >= 0 && cost <= ZK_CoreData::instance()->MoneyNumber());
  }
  UI_IF_AdOffer::onUpdate();
}

void UI_IF_GetDiscountSkin::ClickBuy() {
  ZK_SkinSystem* skins = ZK_SkinSystem::existing();
  // A refused unlock leaves the form open and unchanged.
  if (!skins || !_skinInfo || !skins->UnlockSkinInDisCount(_skinInfo->_uid)) return;
  CloseWithSkin();
}

void UI_IF_GetDiscountSkin::CB_AddCoin() {
  GameObject* btn = Find(gameObject(), "BtnAD");
  UI_Diplomats::instance()->PlayCoinEffect(btn ? btn->transform()->position() : Vec3{0});
}

void UI_IF_GetDiscountSkin::CloseWithSkin() {
  GameObject* me = gameObject();
  GameObject* buy = Find(me, "BtnBuy");
  UI_Diplomats::instance()->PlayCoinEffect(buy ? buy->transform()->position() : Vec3{0});
  Vis(buy, false);
  Vis(Find(me, "BtnAD"), false);
  // The coins get 0.5 s before the hide animation starts, and that gets 0.6 s before the game
  // continues, 1.1 s in all.
  Invoke("Hide", 0.5f, [this] {
    if (_animForm) _animForm->Play("GetDiscountHide");
    Invoke("Continue", 0.6f, [] { ZK_Game::instance()->GameContinue(); });
  });
}

}  // namespace tiptoe
