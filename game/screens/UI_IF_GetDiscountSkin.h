#pragma once
// The discount offer ("GetDiscountSkin") that follows a full progress-skin
// bar when the drawn skin is a coin skin: the skin at SkinDiscount of its
// price, the coin-gift ad beside it, and "no thanks" back to the menu.
#include "engine/core/Ref.h"
#include "game/screens/UI_IF_AdOffer.h"

namespace tiptoe {

class Animator;
class Selectable;
struct SSkinInfo;

class UI_IF_GetDiscountSkin : public UI_IF_AdOffer {
  TIPTOE_COMPONENT(UI_IF_GetDiscountSkin)

 public:
  void Init() override;
  void Refresh() override;
  void onUpdate() override;

  /// The "AddCoin" ad paid out: the coins fly from the ad button.
  void CB_AddCoin();
  void ClickBuy();

  /// The skin on offer (the skin system's last progress draw), or none.
  SSkinInfo* offered() const { return _skinInfo; }
  /// What the purchase takes: SkinDiscount x the full price, fraction dropped; -1 when not sold.
  int Cost() const;

 private:
  /// Buttons away, coins fly, the form plays "GetDiscountHide" and the game returns to the menu.
  void CloseWithSkin();

  SSkinInfo* _skinInfo = nullptr;
  int _price = -1;
  Ref<Selectable> _btnBuy;
  Ref<Animator> _animForm;
};

}  // namespace tiptoe
