/*
 * Offers the trail being tried out for a rewarded ad, then moves on to a success screen. Refresh
 * stores the trail's id, with -1 for none, and the ad button uses that stored id. Both buttons end
 * in ClickClose, which picks the next form by the type of level.
 */
#include "game/screens/UI_IF_GetTrailing.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_GetTrailing, nullptr)

using namespace screens;

void UI_IF_GetTrailing::Init() {
  InitOffer("UnlockTail", "BtnGetTrailing");
  RigisterButtonObjectEvent("BtnGetTrailing", [this](GameObject*) { ClickGetTrailing(); });
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) { ClickClose(); });
}

void UI_IF_GetTrailing::Refresh() {
  GameObject* me = gameObject();
  ShowOffer();
  ZK_TrailingSystem* trails = ZK_TrailingSystem::existing();
  _trailingID = trails ? trails->GetTryingOutTrailingID() : -1;
  const STrailingInfo* trail = trails ? trails->GetTrailingInfo(_trailingID) : nullptr;
  if (auto* icon = Get<Image>(me, "ImgTrailingIcon")) icon->SetTexture(trail ? trail->_icon : nullptr);
  SetText(Get<Text>(me, "TextTrailingName"), trail ? Txt(trail->_nameID) : "");
  // The id is already held in _trailingID, so the ad button does not depend on what this call does
  // to the try-out data.
  if (trails) trails->RefreshTryTrailingData();
}

void UI_IF_GetTrailing::ClickGetTrailing() {
  ZK_AD_Logic* ads = ZK_AD_Logic::instance();
  if (_trailingID != -1 && ads->IsAvailableAD("UnlockTail"))
    ads->AD_UnlockTrailing(_trailingID);
  else if (_animAD)
    _animAD->SetBool("hasAD", false);
  // Runs in both cases: the form moves on without looking at how the ad call went.
  ClickClose();
}

void UI_IF_GetTrailing::ClickClose() {
  UI_Diplomats* ui = UI_Diplomats::instance();
  ui->CloseAllNormalUI();
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  // A missing scene manager counts as a normal level.
  ui->ShowUI(scene && scene->CurLevelType() != ELevelType::Normal ? "PlotSettlementSucceed" : "SettlementSucceed");
}

}  // namespace tiptoe
