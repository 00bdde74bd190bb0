#pragma once
// One skin cell of the wardrobe: the skin's icon, a lock over it while the
// skin is locked, and a toggle (in the wardrobe's skin toggle group) that is
// on exactly for the worn skin; turning it on wears the skin.
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Image;
class Toggle;
class ToggleGroup;
class UI_IF_SelectSkin;
struct SSkinInfo;

class UI_Item_ToggleSkin : public Component {
  TIPTOE_COMPONENT(UI_Item_ToggleSkin)

 public:
  /// The skin this cell shows.
  int Uid = 0;

  /// Binds the cell to a skin and the screen; the toggle joins `group`.
  void Init(const SSkinInfo& skin, UI_IF_SelectSkin* screen, ToggleGroup* group);
  /// Icons, lock, usability and the on state from the skin system.
  void Refresh();
  /// Shows or hides the lock image (the purchase reveal shows it for a moment).
  void ShowLock(bool on);
  Toggle* toggle() const { return _toggle.Get(); }

 private:
  Ref<Image> _imgIcon, _imgUnlockIcon;
  Ref<GameObject> _imgLocked;
  Ref<Toggle> _toggle;
  UI_IF_SelectSkin* _screen = nullptr;
};

}  // namespace tiptoe
