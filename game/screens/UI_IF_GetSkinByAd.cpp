/*
 * Offers the currently drawn skin in exchange for a rewarded ad. Refresh takes the skin from the
 * skin system on every opening, the ad button hands its id to the ad service, and CloseWithSkin
 * plays the way out. Both the close button and CloseWithSkin end in GameContinue.
 */
#include "game/screens/UI_IF_GetSkinByAd.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/core/ZK_Game.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_GetSpecialSkin, nullptr)

using namespace screens;

void UI_IF_GetSpecialSkin::Init() {
  InitOffer("BossSkin", "BtnAD");
  _animForm = GetComponent<Animator>();
  RigisterButtonObjectEvent("BtnClose", [](GameObject*) { ZK_Game::instance()->GameContinue(); });
  RigisterButtonObjectEvent("BtnAD", [this](GameObject*) {
    ZK_AD_Logic* ads = ZK_AD_Logic::instance();
    if (_skinInfo && ads->IsAvailableAD("BossSkin"))
      ads->AD_BossSkin(_skinInfo->_uid);
    else if (_animAD)
      _animAD->SetBool("hasAD", false);
  });
}

void UI_IF_GetSpecialSkin::Refresh() {
  GameObject* me = gameObject();
  ShowOffer();
  Vis(Find(me, "BtnAD"), true);
  ZK_SkinSystem* skins = ZK_SkinSystem::existing();
  _skinInfo = skins ? skins->_curDropSkinInfo : nullptr;
  if (auto* icon = Get<Image>(me, "ImgSkinIcon")) {
    icon->SetTexture(_skinInfo ? _skinInfo->_icon : nullptr);
    // Opened without a drawn skin (by name only): no blank picture.
    icon->SetEnabled(_skinInfo != nullptr);
  }
}

// Chains two delays: 0.5 s after the coins start the hide animation plays, and 0.6 s after that
// the game continues, about 1.1 s in all. Without an animator the timing stays the same.
void UI_IF_GetSpecialSkin::CloseWithSkin() {
  GameObject* btn = Find(gameObject(), "BtnAD");
  UI_Diplomats::instance()->PlayCoinEffect(btn ? btn->transform()->position() : Vec3{0});
  Vis(btn, false);
  Invoke("Hide", 0.5f, [this] {
    if (_animForm) _animForm->Play("GetDiscountHide");
    Invoke("Continue", 0.6f, [] { ZK_Game::instance()->GameContinue(); });
  });
}

}  // namespace tiptoe
