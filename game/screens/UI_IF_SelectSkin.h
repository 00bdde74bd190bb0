#pragma once
// The wardrobe ("SelectSkin"): skin pages by unlock kind in a centring pager
// with page dots, the trail page, buying a random skin of the centred page
// with coins, the coin-gift ad, and wearing a skin or trail by tapping its
// cell. Pages and cells are built once at Init (the skin and trail systems
// must be complete by then) and refreshed at every showing.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/PrefabRef.h"
#include "game/SUIFW/BaseUIForm.h"
#include "game/progression/EUnlockType.h"

namespace tiptoe {

class Animator;
class Image;
class Selectable;
class Text;
class Toggle;
class ToggleGroup;
class ScrollViweCenterOnChild;
class UI_Item_SkinGroup;
class UI_Item_ToggleSkin;
class UI_Item_ToggleTrailing;

class UI_IF_SelectSkin : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_SelectSkin)

 public:
  // ---- set on the layout ----
  PrefabRef skinGroupObj;      ///< a skin page (UI_Item_SkinGroup)
  PrefabRef trailingGroupObj;  ///< the trail page (UI_Item_TrailingGroup)
  std::string _spritePointOn, _spritePointOff;  ///< page dot sprites (resource paths)
  PrefabRef _effect;           ///< the focus effect played on a newly bought skin's cell

  /// The skin pages, in pager order.
  static constexpr EUnlockType kSkinPages[] = {EUnlockType::CoinUnlock1, EUnlockType::CoinUnlock2,
                                               EUnlockType::ChestUnlock, EUnlockType::SpecialUnlock};
  /// How long a focus effect lives before it is removed.
  static constexpr float kEffectSeconds = 0.6f;

  void Init() override;
  void RefreshLanguage() override {}
  void Refresh() override;
  void onUpdate() override;
  void OnHide() override;

  /// The "AddCoin" ad paid out: the coins fly from the ad button.
  void CB_AddCoin();
  /// The "UnlockTail" ad paid out for `id`: its cell turns on, every trail cell refreshes.
  void CB_UnlockTrailing(int id);

  /// Buys a random skin of the centred page's kind.
  void ClickUnlockByMoney();
  /// Centres the skin page `step` pages away (the arrow buttons beside the pager).
  void TurnSkinPage(int step);
  /// "ImgPlayer" shows the worn skin's icon.
  void RefreshPlayerImage();
  void RefreshAllSkinToggle();
  void RefreshAllTrailingToggle();

  /// The kind of the centred skin page.
  EUnlockType CurSkinPageType() const { return _curSkinType; }
  /// The trail cells may light their ad buttons.
  bool _TrailingADReady = false;

  const std::vector<Ref<UI_Item_ToggleSkin>>& skinCells() const { return _skinCells; }
  const std::vector<Ref<UI_Item_ToggleTrailing>>& trailCells() const { return _trailCells; }
  UI_Item_ToggleSkin* SkinCell(int uid) const;
  UI_Item_ToggleTrailing* TrailCell(int id) const;
  ScrollViweCenterOnChild* skinPager() const { return _skinPager.Get(); }
  const std::vector<Ref<Image>>& skinPoints() const { return _skinPoints; }
  /// The focus effect still playing, or none.
  GameObject* curEffect() const { return _curEffect.Get(); }

 private:
  void FindChildren();
  void BuildSkinPages();
  void BuildTrailPage();
  /// A copy of the first dot under `root`.
  Image* AddPoint(GameObject* root);
  void OnSkinPageCentred(GameObject* page);
  void RefreshSkinCost();
  void RefreshTrailingCost();
  void LightPoints(const std::vector<Ref<Image>>& points, int on) const;
  void ShowSkinSide(bool on);
  void SendPageView();
  void RefreshADButtons();
  /// The worn skin's cell in focus: the lock shows, the effect plays, 0.25 s later the lock hides.
  void FocusWornSkin();
  /// Price of a skin page's kind; -1 for kinds that are not sold.
  static int PriceOf(EUnlockType type);

  Ref<ScrollViweCenterOnChild> _skinPager, _trailPager;
  Ref<GameObject> _pointRootSkin, _pointRootTrailing, _imgPoint;
  Ref<Image> _imgPlayer;
  Ref<GameObject> _rootBtnList, _imgChest, _imgChapter, _imgTrailing;
  Ref<Text> _textUnlockCost, _textGetMoneyAD;
  Ref<Animator> _animGetMoneyAD;
  Ref<ToggleGroup> _skinContent, _trailingContent;
  Ref<Toggle> _toggleSkin, _toggleTrailing;
  Ref<GameObject> _objToggleSkinOff, _objToggleSkinOn, _objToggleTrailingOff, _objToggleTrailingOn;
  Ref<GameObject> _skinRoot, _trailingRoot;
  Ref<Selectable> _btnUnlockByMoney;

  std::vector<Ref<UI_Item_SkinGroup>> _skinPages;
  std::vector<Ref<UI_Item_ToggleSkin>> _skinCells;
  std::vector<Ref<UI_Item_ToggleTrailing>> _trailCells;
  std::vector<Ref<Image>> _skinPoints, _trailPoints;
  EUnlockType _curSkinType = EUnlockType::CoinUnlock1;
  EUnlockType _curTrailingType = EUnlockType::SpecialUnlock;
  float _timer = 1;
  Ref<GameObject> _curEffect;
};

}  // namespace tiptoe
