#pragma once
// One trail cell of the wardrobe: the trail's icon, a lock while it is locked
// and not tried out yet, and for a locked trail that was tried out an ad
// button ("UnlockTail") over a mask instead. Its toggle (in the trail toggle
// group) is on exactly for the worn trail; turning it on wears the trail.
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Animator;
class Image;
class Toggle;
class ToggleGroup;
class UI_IF_SelectSkin;
struct STrailingInfo;

class UI_Item_ToggleTrailing : public Component {
  TIPTOE_COMPONENT(UI_Item_ToggleTrailing)

 public:
  /// The trail this cell shows.
  int ID = 0;

  void Init(const STrailingInfo& trail, UI_IF_SelectSkin* screen, ToggleGroup* group);
  void Refresh();
  /// Each frame while the wardrobe is shown: lights the ad button once the screen has an ad ready.
  void DoUpdate();
  void ClickADGet();
  Toggle* toggle() const { return _toggle.Get(); }

 private:
  Ref<Image> _imgIcon;
  Ref<GameObject> _imgLocked, _imgMask, _btnADGet;
  Ref<Animator> _animAD;
  Ref<Toggle> _toggle;
  UI_IF_SelectSkin* _screen = nullptr;
};

}  // namespace tiptoe
