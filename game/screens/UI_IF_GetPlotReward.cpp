/*
 * Shows the reward of the current plot level and offers an ad that multiplies it. Refresh loads
 * the plot info that the texts, the ad click and the payout display all use, and hides the coin
 * plate until OnHide shows it again. onUpdate keeps asking for an ad until one is found.
 * CB_CloseSettlementSucceed shows the multiplied amount, and ClickClose leads back to the main
 * screen.
 */
#include "game/screens/UI_IF_GetPlotReward.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ZK_Game.h"
#include "game/core/ZK_Tools.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_GetPlotReward, nullptr)

using namespace screens;

namespace {
constexpr const char* kMoreCoin = "MoreCoin";
UI_Diplomats* UI() { return UI_Diplomats::instance(); }
int Multiple() { return ZK_CoreData::_globalData.SettlementMultiple; }
}  // namespace

void UI_IF_GetPlotReward::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::Normal;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::Lucency;
  RigisterButtonObjectEvent("BtnMultAD", [this](GameObject*) {
    // The ad logic is given the plain reward, not the multiplied one.
    if (_plotInfo) ZK_AD_Logic::instance()->AD_MoreCoin(_plotInfo->_rewardValue);
  });
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) { ClickClose(); });
  _animAD = Get<Animator>(gameObject(), "BtnMultAD");
  SetText(Get<Text>(gameObject(), "TextMult"), "x" + std::to_string(Multiple()));
}

// Does nothing until Refresh has set _plotInfo, which is why Refresh calls it only after that.
void UI_IF_GetPlotReward::RefreshLanguage() {
  if (_plotInfo) SetText(Get<Text>(gameObject(), "TextName"), Txt(_plotInfo->_nameID));
}

void UI_IF_GetPlotReward::Refresh() {
  GameObject* me = gameObject();
  UI()->HideCoinBG();
  _plotInfo = ZK_SceneManager::instance()->GetCurPlotLevelInfo();
  // The multiplier only multiplies a reward this run paid; a replay of the last stage paid nothing.
  const bool paid = ZK_CoreData::instance()->_curGameData._isPlotCashing;
  Vis(Find(me, "BtnMultAD"), paid && _plotInfo);
  Vis(Find(me, "TextCollected"), !paid);
  RefreshLanguage();
  if (_plotInfo) {
    SetText(Get<Text>(me, "TextCoin"), "+" + std::to_string(_plotInfo->_rewardValue));
    if (auto* icon = Get<Image>(me, "ImgPlotIcon")) icon->SetSprite(_plotInfo->_icon);
  }
  timer = 0;
  // The first ad check comes 0.02 s after showing; OnHide cancels it if the form closes sooner.
  Invoke("AskAD", 0.02f, [this] {
    if (_animAD) _animAD->SetBool("hasAD", ZK_Tools::IsAD_Douyin(kMoreCoin));
  });
}

void UI_IF_GetPlotReward::onUpdate() {
  timer += Time::deltaTime();
  if (timer < 1.f) return;
  timer = 0;
  // Asked about once a second, and only while hasAD is false: once true, it stays so until the
  // next Refresh asks again.
  if (_animAD && !_animAD->GetBool("hasAD")) _animAD->SetBool("hasAD", ZK_AD_Logic::instance()->IsAvailableAD(kMoreCoin));
}

// Changes the display only: a reward of 50 with a multiple of 3 now reads "+150". Hiding the
// button keeps the ad from being started again for the same reward.
void UI_IF_GetPlotReward::CB_CloseSettlementSucceed() {
  GameObject* btn = Find(gameObject(), "BtnMultAD");
  UI()->PlayCoinEffect(btn ? btn->transform()->position() : Vec3{0});
  Vis(btn, false);
  if (_plotInfo) SetText(Get<Text>(gameObject(), "TextCoin"), "+" + std::to_string(_plotInfo->_rewardValue * Multiple()));
}

void UI_IF_GetPlotReward::ClickClose() {
  UI()->CloseAllNormalUI();
  ZK_Game::instance()->SetGameState(EGameState::GameMain);
}

void UI_IF_GetPlotReward::OnHide() {
  UI()->ShowCoinBG();
  CancelInvoke();
}

}  // namespace tiptoe
