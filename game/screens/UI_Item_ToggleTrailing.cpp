/*
 * Draws a trail cell and runs its ad button. Refresh sets the look from the trail system and puts
 * the button's light out, and DoUpdate lights it when the screen's _TrailingADReady flag allows. A
 * click either requests the ad or, with none available, clears that flag, which is shared by the
 * cells of the screen.
 */
#include "game/screens/UI_Item_ToggleTrailing.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_IF_SelectSkin.h"
#include "game/screens/WardrobeToggle.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_Item_ToggleTrailing, nullptr)

using namespace screens;

void UI_Item_ToggleTrailing::Init(const STrailingInfo& trail, UI_IF_SelectSkin* screen, ToggleGroup* group) {
  ID = trail._id;
  _screen = screen;
  GameObject* me = gameObject();
  _imgIcon = Get<Image>(me, "ImgIcon");
  _imgLocked = Find(me, "ImgLocked");
  _imgMask = Find(me, "ImgMask");
  _btnADGet = Find(me, "BtnADGet");
  _animAD = Get<Animator>(me, "BtnADGet");
  if (GameObject* btn = _btnADGet.Get())
    if (auto* listener = EventTriggerListener::Get(btn)) listener->onClick += ([this](GameObject*) { ClickADGet(); });
  _toggle = JoinWardrobeToggle(*this, group, [this] {
    if (ZK_TrailingSystem* trails = ZK_TrailingSystem::existing()) trails->SetCurTrailingID(ID);
  });
}

void UI_Item_ToggleTrailing::Refresh() {
  ZK_TrailingSystem* trails = ZK_TrailingSystem::existing();
  STrailingInfo* trail = trails ? trails->GetTrailingInfo(ID) : nullptr;
  if (!trail) return;
  if (_imgIcon) _imgIcon->SetTexture(trail->_icon);
  const bool locked = trail->IsLocked();
  const bool tried = trails->CheckCanShow(ID);
  // An unlocked trail shows none of the three, a locked one not yet tried shows the lock, and a
  // locked one that was tried shows the button and mask.
  Vis(_imgLocked.Get(), locked && !tried);
  Vis(_btnADGet.Get(), locked && tried);
  Vis(_imgMask.Get(), locked && tried);
  ShowWardrobeToggle(_toggle.Get(), locked, trails->CurTrailingID() == ID);
  if (_animAD) _animAD->SetBool("hasAD", false);
}

void UI_Item_ToggleTrailing::DoUpdate() {
  if (!_screen || !_screen->_TrailingADReady || !Shown(_btnADGet.Get())) return;
  // The parameter is written only when it changes, not on every frame.
  if (_animAD && !_animAD->GetBool("hasAD")) _animAD->SetBool("hasAD", true);
}

void UI_Item_ToggleTrailing::ClickADGet() {
  ZK_AD_Logic* ads = ZK_AD_Logic::instance();
  if (ads->IsAvailableAD("UnlockTail")) {
    ads->AD_UnlockTrailing(ID);
  } else if (_screen) {
    // If the flag stayed set, the next DoUpdate would light the button again straight away.
    _screen->_TrailingADReady = false;
    if (_animAD) _animAD->SetBool("hasAD", false);
  }
}

}  // namespace tiptoe
