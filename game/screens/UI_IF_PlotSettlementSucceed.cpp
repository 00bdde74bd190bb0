/*
 * Celebrates a passed plot stage by filling the package's bar by one step. Refresh works out the
 * stage number and whether the bar is shown at all; if so, the Progress routine fills it and then
 * either reveals the close button or goes on to the reward form by itself. If not, the button is
 * there at once. The texts, the bar and ClickClose all read _curIndex, so Refresh must set it
 * before anything else uses it.
 */
#include "game/screens/UI_IF_PlotSettlementSucceed.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ZK_Game.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/SRewardData.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_PlotSettlementSucceed, nullptr)

using namespace screens;

namespace {
UI_Diplomats* UI() { return UI_Diplomats::instance(); }
bool PaidThisRun() { return ZK_CoreData::instance()->_curGameData._isPlotCashing; }
}  // namespace

void UI_IF_PlotSettlementSucceed::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::Normal;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::Lucency;
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) { ClickClose(); });
  _sliderProgress = Get<Slider>(gameObject(), "SliderProgress");
  _animProgress = Get<Animator>(gameObject(), "SliderProgress");
}

// Gives 0 when no plot package is current, so a caller has to test the result before dividing by
// it.
int UI_IF_PlotSettlementSucceed::LevelCount() const {
  const SPlotPackageInfo* package = ZK_SceneManager::instance()->GetCurPlotLevelInfo();
  return package ? static_cast<int>(package->_levelInfoList.size()) : 0;
}

void UI_IF_PlotSettlementSucceed::ShowProgress(float value, int done) {
  if (_sliderProgress) _sliderProgress->SetValue(value);
  SetText(Get<Text>(gameObject(), "TextProgress"), std::to_string(done) + "/" + std::to_string(LevelCount()));
}

void UI_IF_PlotSettlementSucceed::RefreshLanguage() {
  // Every loaded form hears a language change, shown or not, even before a level exists.
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (!scene) return;
  GameObject* me = gameObject();
  SetText(Get<Text>(me, "TextLevel"), TxtFmt(59, _curIndex));
  if (const SPlotPackageInfo* package = scene->GetCurPlotLevelInfo())
    SetText(Get<Text>(me, "TextPlotName"), Txt(package->_nameID));
  // After the last stage the button leads to the reward screen; before it, to the next stage.
  SetText(Get<Text>(Find(me, "BtnClose"), "Label"), Txt(_curIndex == LevelCount() ? 22 : 604));
}

void UI_IF_PlotSettlementSucceed::Refresh() {
  GameObject* me = gameObject();
  UI()->HideCoinBG();
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  const SPlotPackageInfo* package = scene->GetCurPlotLevelInfo();
  // The saved index counts from zero and has moved on to the next stage, so read as a number from
  // one it names the stage just passed. In a package of 5 stages, 3 gives stage 3 and 0 gives
  // stage 5.
  const SPlotPackageArchiveInfo& progress = scene->PlotProgress(scene->CurLevelType());
  const int n = LevelCount();
  // A package wraps to its first stage after the last one was passed.
  _curIndex = progress._curLevelIndex == 0 ? n : progress._curLevelIndex;
  if (package) {
    if (auto* icon = Get<Image>(me, "ImgPlotIcon")) icon->SetSprite(package->_icon);
    if (auto* reward = Get<Image>(me, "ImgTrailingIcon"))
      if (auto sprite = SRewardData(package->_rewardType, package->_rewardValue)._rewardSprite) reward->SetTexture(sprite);
  }
  // Comes after _curIndex is set, since the title and the button's word both depend on it.
  RefreshLanguage();
  // A routine or delayed start left from an earlier showing would move the bar alongside the new
  // one.
  StopAllRoutines();
  CancelInvoke();
  // The bar is shown while the package is not marked as cashed, and also in the run that earned
  // the reward, when the mark may already be set. A replay of a cashed package goes straight to
  // the button.
  const bool animate = n > 0 && (!progress._isCashing || PaidThisRun());
  Vis(Find(me, "SliderProgress"), animate);
  Vis(Find(me, "TextProgress"), animate);
  Vis(Find(me, "ImgTrailingIcon"), animate);
  Vis(Find(me, "BtnClose"), !animate);
  if (!animate) return;
  // Starts one stage back. For stage 3 of 5 the bar stands at 0.4 with "2/5", and Progress takes
  // it to 0.6 and "3/5".
  ShowProgress(static_cast<float>(_curIndex - 1) / static_cast<float>(n), _curIndex - 1);
  if (_animProgress) _animProgress->Play("Idle");
  Invoke("Progress", 0.02f, [this] { StartRoutine(Progress()); });
}

Routine UI_IF_PlotSettlementSucceed::Progress() {
  co_await WaitSeconds{1.f};
  const int n = LevelCount();
  // The count is read again after the wait, and zero would break the divisions below.
  if (n <= 0) co_return;
  const float from = static_cast<float>(_curIndex - 1) / static_cast<float>(n);
  const float to = static_cast<float>(_curIndex) / static_cast<float>(n);
  constexpr float kFill = 0.6f;
  // The share e / kFill stays below 1 inside the loop, so the exact end value and the new count
  // are set after it.
  for (float e = 0; e < kFill; e += Time::deltaTime()) {
    if (_sliderProgress) _sliderProgress->SetValue(from + (to - from) * (e / kFill));
    co_await WaitNextFrame{};
  }
  ShowProgress(to, _curIndex);
  // The button appears only once the bar has filled. A run that earned the reward does not get it,
  // because the form closes by itself.
  if (!PaidThisRun()) {
    Vis(Find(gameObject(), "BtnClose"), true);
    co_return;
  }
  if (_animProgress) _animProgress->Play("ProgressFull");
  co_await WaitSeconds{1.f};
  CloseUIForm("PlotSettlementSucceed");
  UI()->ShowUI("GetPlotReward");
}

void UI_IF_PlotSettlementSucceed::ClickClose() {
  if (_curIndex == LevelCount()) {
    // The reward screen stands alone, as it does after the bar filled.
    CloseUIForm("PlotSettlementSucceed");
    UI()->ShowUI("GetPlotReward");
    return;
  }
  ZK_Game::instance()->SelectLevelTypeToPlay(ZK_SceneManager::instance()->CurLevelType());
}

// Brings back the coin background that Refresh hid, and stops a waiting Progress from opening the
// reward form after the player has left.
void UI_IF_PlotSettlementSucceed::OnHide() {
  UI()->ShowCoinBG();
  StopAllRoutines();
  CancelInvoke();
}

}  // namespace tiptoe
