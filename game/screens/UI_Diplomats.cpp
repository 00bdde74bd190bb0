/*
 * Turns game events into calls on the forms. Init registers DoGameState on the event bus, and each
 * state change then closes and opens forms through UIManager. The relays below go the other way
 * round: they look a form up by name with Reach and pass the call on if it is shown. An update for
 * a form that is not shown is dropped, not queued, so a form has to read current values when it
 * opens.
 */
#include "game/screens/UI_Diplomats.h"

#include <vector>

#include "game/core/EEventID.h"
#include "game/core/EGameState.h"
#include "game/core/ZK_GameEvent.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/screens/UI_IF_ChestRoom.h"
#include "game/screens/UI_IF_Game.h"
#include "game/screens/UI_IF_GetDiscountSkin.h"
#include "game/screens/UI_IF_GetItem.h"
#include "game/screens/UI_IF_GetPlotReward.h"
#include "game/screens/UI_IF_GetSkinByAd.h"
#include "game/screens/UI_IF_GetTrailing.h"
#include "game/screens/UI_IF_Main.h"
#include "game/screens/UI_IF_PlotWindow.h"
#include "game/screens/UI_IF_SelectSkin.h"
#include "game/screens/UI_IF_SettlementSucceed.h"
#include "game/screens/UI_IF_SignInAndTask.h"

namespace tiptoe {

void UI_Diplomats::Init() {
  // Keeps the reaction registered once however often Init runs; a second registration would handle
  // each state change twice.
  if (!_registered) {
    _registered = true;
    ZK_GameEvent::instance()->RegisterEvent(EEventID::GameState,
                                            EventCallBack([this](const EventParam* p) { DoGameState(p); }));
  }
}

void UI_Diplomats::ShowChestRoom() {
  CloseAllNormalUI();
  ShowUI("ChestRoom");
}

void UI_Diplomats::DoGameState(const EventParam* param) {
  // The event carries its state in a typed parameter; a null or differently typed one is ignored.
  const auto* typed = dynamic_cast<const EventParamOf<EGameState>*>(param);
  if (!typed) return;
  switch (typed->_param) {
    case EGameState::GameMain:
      CloseAllNormalUI();
      ShowUI("Main");
      // Opened after "Main", so leaving a plot level brings the player back to the plot window
      // with the menu already up.
      if (_exitGameInPlot) ShowUI("PlotWindow");
      break;
    case EGameState::SelectLevel:
      CloseAllNormalUI();
      ShowUI("SelectLevel");
      break;
    case EGameState::Playing:
      CloseAllNormalUI();
      break;
    case EGameState::Revive:
      CloseAllNormalUI();
      ShowUI("GameRevive");
      break;
    case EGameState::Settlement:
      CloseAllNormalUI();
      ShowUI("Settlement");
      break;
    case EGameState::SettlementSucceed: {
      CloseAllNormalUI();
      ZK_TrailingSystem* trails = ZK_TrailingSystem::existing();
      ZK_SceneManager* scene = ZK_SceneManager::existing();
      // The order sets the priority. A trail being tried out comes first, even after a plot level,
      // and -1 means that none is. Next come levels of a type other than Normal, and
      // "SettlementSucceed" is left for the rest, including when no scene manager exists.
      if (trails && trails->GetTryingOutTrailingID() != -1)
        ShowUI("GetTrailing");
      else if (scene && scene->CurLevelType() != ELevelType::Normal)
        ShowUI("PlotSettlementSucceed");
      else
        ShowUI("SettlementSucceed");
      break;
    }
    case EGameState::Loading:
      // Unlike the states above, loading closes nothing first; the normal forms go when a later
      // state closes them.
      ShowUI("Test");
      break;
    // These states leave the open forms as they are. Listing them keeps the switch complete
    // without a default.
    case EGameState::None:
    case EGameState::GamePassing:
    case EGameState::Pause:
      break;
  }
}

UIManager* UI_Diplomats::GetUIManager() { return UIManager::GetInstance(); }
void UI_Diplomats::ShowUI(const std::string& path, std::any initdata) { GetUIManager()->ShowUIForms(path, std::move(initdata)); }
void UI_Diplomats::CloseUI(const std::string& path) { GetUIManager()->CloseUIForms(path); }
void UI_Diplomats::CloseAllNormalUI() { GetUIManager()->CloseAllUI_NormalForms(); }

void UI_Diplomats::ShowTips(const std::string& tittle, const std::string& tips) {
  // The form gets its data as a list whose order matters: the title first, then the text.
  ShowUI("Tips", std::vector<std::any>{tittle, tips});
}
// Even a single value is wrapped in a list, the same shape that ShowTips passes.
void UI_Diplomats::showGuide(Vec3 wPos) { ShowUI("Guide", std::vector<std::any>{wPos}); }

void UI_Diplomats::RefreshShowMoneyText(bool isDelay) {
  if (auto* f = Reach<UI_IF_Game>("Game")) f->RefreshMoneyNum(isDelay);
}
void UI_Diplomats::PlayCoinEffect(Vec3 startPos) {
  if (auto* f = Reach<UI_IF_Game>("Game")) f->PlayCoinEffect(startPos);
}
// Either form may be the one on screen, so both are tried.
void UI_Diplomats::CB_CloseSettlementSucceed() {
  if (auto* f = Reach<UI_IF_SettlementSucceed>("SettlementSucceed")) f->CB_CloseSettlementSucceed();
  if (auto* f = Reach<UI_IF_GetPlotReward>("GetPlotReward")) f->CB_CloseSettlementSucceed();
}
void UI_Diplomats::CB_UnlockTheme(ELevelType type) {
  if (auto* f = Reach<UI_IF_PlotWindow>("PlotWindow")) f->CB_UnlockedPlot(type);
}
void UI_Diplomats::CB_AddCoin() {
  if (auto* f = Reach<UI_IF_SelectSkin>("SelectSkin")) f->CB_AddCoin();
  if (auto* f = Reach<UI_IF_GetDiscountSkin>("GetDiscountSkin")) f->CB_AddCoin();
}
// The id is not used: a shown "GetSpecialSkin" form is closed with its skin whichever id arrives.
void UI_Diplomats::CB_UnlockBossSkin(int) {
  if (auto* f = Reach<UI_IF_GetSpecialSkin>("GetSpecialSkin")) f->CloseWithSkin();
}
// The wardrobe is told which trail was unlocked, while the trail offer, if shown, is closed as
// though its close button had been clicked.
void UI_Diplomats::CB_UnlockTrailing(int id) {
  if (auto* f = Reach<UI_IF_SelectSkin>("SelectSkin")) f->CB_UnlockTrailing(id);
  if (auto* f = Reach<UI_IF_GetTrailing>("GetTrailing")) f->ClickClose();
}
// Reached through GameScreens, for example when the reward key is picked up in a level. There the
// "Game" form refreshes its keys; in the chest room "ChestRoom" reacts.
void UI_Diplomats::CB_KeyNumberChanged() {
  if (auto* f = Reach<UI_IF_ChestRoom>("ChestRoom")) f->CB_KeyNumberChanged();
  if (auto* f = Reach<UI_IF_Game>("Game")) f->RefreshKey();
}
void UI_Diplomats::CB_RefreshGetItem() {
  if (auto* f = Reach<UI_IF_GetItem>("GetItem")) f->Refresh();
  if (auto* f = Reach<UI_IF_Game>("Game")) f->RefreshItemNumberText();
}
// The badge is refreshed even when the task form is not shown, because SetTaskRed looks up "Main"
// on its own.
void UI_Diplomats::RefreshTask() {
  if (auto* f = Reach<UI_IF_SignInAndTask>("SignInAndTask")) f->RefreshAllTaskToggle();
  SetTaskRed();
}
void UI_Diplomats::RefreshSignIn() {
  if (auto* f = Reach<UI_IF_SignInAndTask>("SignInAndTask")) f->RefreshAllSignInToggle();
}
void UI_Diplomats::GuideUnlockItem(int type) {
  if (auto* f = Reach<UI_IF_Game>("Game")) f->GuideUnlockItem(type);
}
void UI_Diplomats::SwitchItemList() {
  if (auto* f = Reach<UI_IF_Game>("Game")) f->SwitchItemList();
}
void UI_Diplomats::RefreshItemNumberText() {
  if (auto* f = Reach<UI_IF_Game>("Game")) f->RefreshItemNumberText();
}
void UI_Diplomats::HideCoinBG() {
  if (auto* f = Reach<UI_IF_Game>("Game")) f->HideCoinBG();
}
void UI_Diplomats::ShowCoinBG() {
  if (auto* f = Reach<UI_IF_Game>("Game")) f->ShowCoinBG();
}
void UI_Diplomats::SetCoinBGBule() {
  if (auto* f = Reach<UI_IF_Game>("Game")) f->SetCoinBGBule();
}
void UI_Diplomats::SetCoinBG() {
  if (auto* f = Reach<UI_IF_Game>("Game")) f->SetCoinBG();
}
void UI_Diplomats::SetPlotRed() {
  if (auto* f = Reach<UI_IF_Main>("Main")) f->SetPlotRed();
}
void UI_Diplomats::SetSkinRed() {
  if (auto* f = Reach<UI_IF_Main>("Main")) f->SetSkinRed();
}
void UI_Diplomats::SetSkillRed() {
  if (auto* f = Reach<UI_IF_Main>("Main")) f->SetSkillRed();
}
void UI_Diplomats::SetTaskRed() {
  if (auto* f = Reach<UI_IF_Main>("Main")) f->SetTaskRed();
}
// Goes to the manager itself instead of one form, and does nothing while no manager exists.
void UI_Diplomats::RefreshUIColor() {
  if (UIManager* ui = UIManager::existing()) ui->RefreshUIColor();
}

}  // namespace tiptoe
