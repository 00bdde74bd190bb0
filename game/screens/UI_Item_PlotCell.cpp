/*
 * Runs one cell of the plot window, showing a package's lock, progress and reward. Init stores the
 * level type, and later calls look the package up by it, so the cell keeps no copy of the package
 * data. Refresh redraws the whole state, while RefreshUnlock plays the unlock effect first and
 * lets Refresh follow. The play and ad buttons pass the level type on to ZK_Game and ZK_AD_Logic.
 */
#include "game/screens/UI_Item_PlotCell.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/EventTriggerListener.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/SRewardData.h"
#include "game/screens/ScreenKit.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_Item_PlotCell, [](auto& t) {
  t.Field("_textName", &UI_Item_PlotCell::_textName);
  t.Field("_imgIcon", &UI_Item_PlotCell::_imgIcon);
  t.Field("_objSlideBG", &UI_Item_PlotCell::_objSlideBG);
  t.Field("_imgSlide", &UI_Item_PlotCell::_imgSlide);
  t.Field("_textProgress", &UI_Item_PlotCell::_textProgress);
  t.Field("_imgTrailingIcon", &UI_Item_PlotCell::_imgTrailingIcon);
  t.Field("_imgRewardCheck", &UI_Item_PlotCell::_imgRewardCheck);
  t.Field("_imgLocked", &UI_Item_PlotCell::_imgLocked);
  t.Field("_textUnlockLevel", &UI_Item_PlotCell::_textUnlockLevel);
  t.Field("_animAD", &UI_Item_PlotCell::_animAD);
  t.Field("_animUnlock", &UI_Item_PlotCell::_animUnlock);
  t.Field("_btnPlot", &UI_Item_PlotCell::_btnPlot);
  t.Field("_btnAD", &UI_Item_PlotCell::_btnAD);
  t.Field("_objUnlocked", &UI_Item_PlotCell::_objUnlocked);
})

using namespace screens;

// The result points into the scene manager's dictionary, so callers fetch it anew instead of
// storing it. It is null without a scene manager or an entry for this type.
const SPlotPackageInfo* UI_Item_PlotCell::Package() const {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (!scene) return nullptr;
  auto it = scene->PlotPackageDic().find(_levelType);
  return it == scene->PlotPackageDic().end() ? nullptr : &it->second;
}

// Handlers are added with += and none is removed, so call this once per cell; a second call would
// make one click act twice. An unknown type returns before the buttons are wired.
void UI_Item_PlotCell::Init(ELevelType type) {
  _levelType = type;
  const SPlotPackageInfo* package = Package();
  if (!package) return;
  if (Image* icon = _imgIcon.Get()) icon->SetSprite(package->_icon);
  // The SRewardData is built just to get its picture; without one the layout's own image stays.
  if (Image* reward = _imgTrailingIcon.Get())
    if (auto sprite = SRewardData(package->_rewardType, package->_rewardValue)._rewardSprite) reward->SetTexture(sprite);
  SetText(Get<Text>(gameObject(), "TextReward"), "+" + std::to_string(package->_rewardValue));
  if (Button* play = _btnPlot.Get())
    EventTriggerListener::Get(play->gameObject())->onClick += [this](GameObject*) { ZK_Game::instance()->SelectLevelTypeToPlay(_levelType); };
  if (Button* ad = _btnAD.Get())
    EventTriggerListener::Get(ad->gameObject())->onClick += [this](GameObject*) { ZK_AD_Logic::instance()->AD_UnlockTheme(_levelType); };
}

void UI_Item_PlotCell::Refresh() {
  const SPlotPackageInfo* package = Package();
  if (!package) return;
  const SPlotPackageArchiveInfo& progress = ZK_SceneManager::instance()->PlotProgress(_levelType);
  SetText(_textName.Get(), Txt(package->_nameID));
  SetText(_textUnlockLevel.Get(), TxtFmt(67, package->_unlockLevel));
  // Both conditions must hold: the required level is reached and the package's own unlock
  // requirement is met.
  const bool unlocked = package->IsLevelCheck() && package->IsUnlockParemCheck();
  if (Button* play = _btnPlot.Get()) play->SetInteractable(unlocked);
  Vis(_objUnlocked.Get(), unlocked);
  Vis(_imgLocked.Get(), !unlocked);
  if (!unlocked)
    if (Animator* anim = _animUnlock.Get()) anim->Play("Idle", -1, 0.f);
  if (Button* ad = _btnAD.Get()) Vis(ad->gameObject(), package->IsLevelCheck());
  // Once the level is reached the ad button takes over from the level condition.
  if (Text* condition = _textUnlockLevel.Get()) Vis(condition->gameObject(), !package->IsLevelCheck());
  Vis(Find(gameObject(), "ImgLocked/UnlockPlate"), !package->IsLevelCheck());
  // Packages that take several ads show how many were watched.
  if (Text* count = Get<Text>(gameObject(), "TextADCount")) {
    // With 3 ads needed and 1 left this shows "2/3". A negative remainder is raised to 0, so the
    // count stops at "3/3". A package that needs a single ad hides the count.
    const int needed = package->UnlockParam();
    Vis(count->gameObject(), needed > 1);
    SetText(count, std::to_string(needed - std::max(0, package->GetUnlockParem())) + "/" + std::to_string(needed));
  }
  Vis(_imgRewardCheck.Get(), progress._isCashing);
  // The bar goes away at the last level.
  Vis(_objSlideBG.Get(), !package->IsMaxLevel());
  if (Image* fill = _imgSlide.Get()) fill->fillAmount = package->GetTrailingProgress();
  SetText(_textProgress.Get(), package->GetTrailingProgressString());
}

void UI_Item_PlotCell::RefreshUnlock() {
  const SPlotPackageInfo* package = Package();
  // A missing package also ends up here, where Refresh returns without drawing.
  if (!package || !package->IsLevelCheck() || !package->IsUnlockParemCheck()) {
    // One ad of several: the count moves on and the lock stays, so there is nothing to celebrate yet.
    Refresh();
    return;
  }
  // Hidden at once, so that no further ad can be started from it while the effect plays.
  if (Button* ad = _btnAD.Get()) Vis(ad->gameObject(), false);
  if (Animator* anim = _animUnlock.Get()) anim->Play("SkillUnlock", -1, 0.f);
  // Refresh hides the lock right away, so it is held back 1.5 s to let the effect be seen.
  Invoke("Refresh", 1.5f, [this] { Refresh(); });
}

// Changes the look of the ad button alone; whether it is visible is decided in Refresh and
// RefreshUnlock.
void UI_Item_PlotCell::SetADBtnActive(bool hasAD) {
  if (Animator* anim = _animAD.Get()) anim->SetBool("hasAD", hasAD);
}

}  // namespace tiptoe
