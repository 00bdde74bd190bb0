/*
 * Shows the win: the coins earned, the skin progress bar and a button that offers more coins for
 * an ad. Refresh draws the progress as it stood before this win and schedules Progress, which adds
 * the new share and animates the bar. Progress then either shows the buttons or, on a full bar,
 * closes the form and moves on to a skin screen or the chest room check. Meanwhile onUpdate looks
 * for an ad, and OnHide stops what is still pending.
 */
#include "game/screens/UI_IF_SettlementSucceed.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ZK_Game.h"
#include "game/core/ZK_Tools.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_SettlementSucceed, nullptr)

using namespace screens;

namespace {
UI_Diplomats* UI() { return UI_Diplomats::instance(); }
int Multiple() { return ZK_CoreData::_globalData.SettlementMultiple; }
std::string General(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
}  // namespace

void UI_IF_SettlementSucceed::Init() {
  SetType(_CurrentUIType, UIFormType::Normal, UIFormLucenyType::Lucency);
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) { ClickClose(); });
  RigisterButtonObjectEvent("BtnMultAD", [](GameObject*) {
    // The plain level amount is passed on; Multiple is not applied here.
    ZK_AD_Logic::instance()->AD_MoreCoin(ZK_SceneManager::instance()->CurrLevelMoneyNumber());
  });
  _sliderProgress = Get<Slider>(gameObject(), "SliderProgress");
  _animProgress = Get<Animator>(gameObject(), "SliderProgress");
  _animAD = Get<Animator>(gameObject(), "BtnMultAD");
  SetText(Get<Text>(gameObject(), "TextMult"), "x" + std::to_string(Multiple()));
}

// With general set, fractions stay: 0.125 gives "12.5%". Otherwise the cast cuts them off and
// gives "12%".
void UI_IF_SettlementSucceed::SetProgressText(float value, bool general) {
  SetText(Get<Text>(gameObject(), "TextProgress"),
          (general ? General(value * 100.f) : std::to_string(static_cast<int>(value * 100.f))) + "%");
}

void UI_IF_SettlementSucceed::RefreshLanguage() {
  // The level just won: the index has already moved on.
  if (ZK_SceneManager* scene = ZK_SceneManager::existing())
    SetText(Get<Text>(gameObject(), "TextLevel"), TxtFmt(16, scene->_archiveInfo._curLevelIndex));
}

void UI_IF_SettlementSucceed::Refresh() {
  GameObject* me = gameObject();
  UI()->HideCoinBG();
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  SetText(Get<Text>(me, "TextCoin"), "+" + std::to_string(scene->CurrLevelMoneyNumber()));
  RefreshLanguage();
  ZK_SkinSystem* skins = ZK_SkinSystem::instance();
  const bool allUnlocked = skins->SkinDropIsAllUnlock();
  Vis(Find(me, "SliderProgress"), !allUnlocked);
  Vis(Find(me, "TextLucky"), !allUnlocked);
  if (!allUnlocked) {
    if (_sliderProgress) _sliderProgress->SetValue(skins->GetSkinProgress());
    SetProgressText(skins->GetSkinProgress(), true);
  }
  // Shown again because CB_CloseSettlementSucceed hides it.
  Vis(Find(me, "BtnMultAD"), true);
  // Stays hidden until Progress ends without a full bar.
  Vis(Find(me, "BtnRoot"), false);
  timer = 0;
  Invoke("Progress", 0.02f, [this] { StartRoutine(Progress()); });
}

Routine UI_IF_SettlementSucceed::Progress() {
  co_await WaitSeconds{1.f};
  ZK_SkinSystem* skins = ZK_SkinSystem::instance();
  skins->AddSkinProgress();
  const float target = skins->GetSkinProgress();
  // The slider still holds the value Refresh gave it, so the bar starts from the old progress.
  const float start = _sliderProgress ? _sliderProgress->value() : 0.f;
  bool filled = false;
  if (!skins->SkinDropIsAllUnlock()) {
    for (float e = 0; e < 0.6f; e += Time::deltaTime()) {
      // Going from 0.25 to 0.75, e = 0.3 gives 0.25 + 0.5 * 0.5 = 0.5, shown as 50%.
      const float v = start + (target - start) * (e / 0.6f);
      if (_sliderProgress) _sliderProgress->SetValue(v);
      SetProgressText(v, false);
      co_await WaitNextFrame{};
    }
    // The loop stops short of the end value, so the exact target is set here.
    if (_sliderProgress) _sliderProgress->SetValue(target);
    SetProgressText(target, false);
    if (target >= 1.f) {
      filled = true;
      SSkinInfo* drawn = skins->GetDropSkinInfo();
      if (_animProgress) _animProgress->Play("ProgressFull");
      co_await WaitSeconds{1.3f};
      CloseUIForm("SettlementSucceed");
      // Without a drawn skin the value 0 leads to the chest room check, the same call BtnClose
      // makes.
      const int unlock = drawn ? static_cast<int>(drawn->_unlockType) : 0;
      if (unlock == 2 || unlock == 3)
        UI()->ShowUI("GetDiscountSkin");
      else if (unlock == 4)
        UI()->ShowUI("GetSpecialSkin");
      else
        ZK_Game::instance()->CheckChestRoom();
      skins->ResetSkinProgress();
      co_return;
    }
  }
  Vis(Find(gameObject(), "BtnRoot"), true);
  const bool hasAD = filled ? ZK_AD_Logic::instance()->IsAvailableAD("MoreCoin") : ZK_Tools::IsAD_Douyin("MoreCoin");
  if (_animAD) _animAD->SetBool("hasAD", hasAD);
}

void UI_IF_SettlementSucceed::onUpdate() {
  timer += Time::deltaTime();
  if (timer <= 1.f) return;
  timer = 0;
  // Once hasAD is true the service is not asked again, so polling can turn the button's ad look on
  // but not off.
  if (_animAD && !_animAD->GetBool("hasAD")) _animAD->SetBool("hasAD", ZK_AD_Logic::instance()->IsAvailableAD("MoreCoin"));
}

void UI_IF_SettlementSucceed::OnHide() {
  UI()->ShowCoinBG();
  // Progress may be running or still waiting on its Invoke, so both are cancelled; otherwise it
  // could add skin progress after the form is hidden.
  StopAllRoutines();
  CancelInvoke();
}

void UI_IF_SettlementSucceed::CB_CloseSettlementSucceed() {
  GameObject* btn = Find(gameObject(), "BtnMultAD");
  UI()->PlayCoinEffect(btn ? btn->transform()->position() : Vec3{0});
  Vis(btn, false);
  // A level worth 50 with a multiple of 3 now reads "+150".
  SetText(Get<Text>(gameObject(), "TextCoin"),
          "+" + std::to_string(ZK_SceneManager::instance()->CurrLevelMoneyNumber() * Multiple()));
}

void UI_IF_SettlementSucceed::ClickClose() { ZK_Game::instance()->CheckChestRoom(); }

}  // namespace tiptoe
