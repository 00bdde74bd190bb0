/*
 * Ties a wardrobe cell to one skin and mirrors the skin system in it. Init finds the child objects
 * by name and wires the toggle, while Refresh fills in the icons, lock and on state. Only the Uid
 * is kept, so each Refresh looks the skin up again.
 */
#include "game/screens/UI_Item_ToggleSkin.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_IF_SelectSkin.h"
#include "game/screens/WardrobeToggle.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_Item_ToggleSkin, nullptr)

using namespace screens;

void UI_Item_ToggleSkin::Init(const SSkinInfo& skin, UI_IF_SelectSkin* screen, ToggleGroup* group) {
  Uid = skin._uid;
  _screen = screen;
  GameObject* me = gameObject();
  _imgIcon = Get<Image>(me, "ImgIcon");
  _imgUnlockIcon = Get<Image>(me, "ImgUnlockIcon");
  _imgLocked = Find(me, "ImgLocked");
  _toggle = JoinWardrobeToggle(*this, group, [this] {
    // The skin is set before the screen redraws, so a redraw that reads the current skin finds the
    // new one.
    if (ZK_SkinSystem* skins = ZK_SkinSystem::existing()) skins->SetCurSkinID(Uid);
    if (_screen) _screen->RefreshPlayerImage();
  });
}

void UI_Item_ToggleSkin::Refresh() {
  ZK_SkinSystem* skins = ZK_SkinSystem::existing();
  SSkinInfo* skin = skins ? skins->GetSkinInfo(Uid) : nullptr;
  // An unknown Uid leaves the cell looking as it did.
  if (!skin) return;
  if (_imgIcon) _imgIcon->SetTexture(skin->_icon);
  if (_imgUnlockIcon) _imgUnlockIcon->SetTexture(skin->_icon);
  const bool locked = skin->IsLocked();
  Vis(_imgLocked.Get(), locked);
  ShowWardrobeToggle(_toggle.Get(), locked, skins->CurSkinID() == Uid);
}

void UI_Item_ToggleSkin::ShowLock(bool on) { Vis(_imgLocked.Get(), on); }

}  // namespace tiptoe
