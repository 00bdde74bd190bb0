#pragma once
// The special offer ("GetSpecialSkin") that follows a full progress-skin bar
// when the drawn skin is a special skin: the skin for the "BossSkin" rewarded
// ad, or "no thanks" back to the menu.
#include "engine/core/Ref.h"
#include "game/screens/UI_IF_AdOffer.h"

namespace tiptoe {

class Animator;
struct SSkinInfo;

class UI_IF_GetSpecialSkin : public UI_IF_AdOffer {
  TIPTOE_COMPONENT(UI_IF_GetSpecialSkin)

 public:
  void Init() override;
  void Refresh() override;

  /// The "BossSkin" ad paid out: the ad button goes, coins fly, the form
  /// plays "GetDiscountHide" and the game returns to the menu.
  void CloseWithSkin();

  SSkinInfo* offered() const { return _skinInfo; }

 private:
  SSkinInfo* _skinInfo = nullptr;
  Ref<Animator> _animForm;
};

}  // namespace tiptoe
