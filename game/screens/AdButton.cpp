/*
 * Keeps the lit state solely in the animator, so a null button has no state to update, yet a click
 * on it still plays an available ad.
 */
#include "game/screens/AdButton.h"

#include "engine/anim/Animator.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe::screens {

void LightAdButton(Animator* button, const std::string& site) {
  if (button && !button->GetBool("hasAD")) button->SetBool("hasAD", ZK_AD_Logic::instance()->IsAvailableAD(site));
}

void ClickCoinAd(Animator* button) {
  ZK_AD_Logic* ads = ZK_AD_Logic::instance();
  if (ads->IsAvailableAD("AddCoin"))
    ads->AD_AddCoin();
  else if (button)
    button->SetBool("hasAD", false);
}

}  // namespace tiptoe::screens
