#pragma once
// What a sign-in day and a task row share: a background and a description
// coloured by the cell's state, a reward (coins, or a skin or trail icon), a
// claim button with its label, the claimed tick, and the claim flourish (an
// effect, then the background flashing white on its way to "finished").
// The pieces are set on the cell template; any of them may be missing.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIFields.h"
#include "game/progression/SRewardData.h"

namespace tiptoe {

class Image;
class Text;

class UI_Item_RewardToggle : public Component {
 public:
  /// Background while in progress, when claimable, once claimed.
  Color _colorTasking = Color(0.23f, 0.29f, 0.46f, 1);
  Color _colorCompleted = Color(1, 0.78f, 0.24f, 1);
  Color _colorFinished = Color(0.36f, 0.4f, 0.5f, 1);
  /// Description ink: normal, and while the reward waits.
  Color _colorDesNormal = Color::White();
  Color _colorDesCompleted = Color(0.18f, 0.23f, 0.35f, 1);

  Ref<GameObject> _effMoney;
  Ref<Image> _imgBG;
  Ref<Image> _ImgTrailingIcon;
  Ref<Image> _ImgSkinIcon;
  Ref<Image> _imgCheck;
  Ref<Text> _textDes;
  Ref<Text> _textCoin;
  Ref<Text> _textGet;
  Ref<GameObject> _btnGet;
  Ref<GameObject> _rewardRoot;

  /// Seconds of each half of the claim flash (to white, then to finished).
  static constexpr float kBlendTime = 0.2f;

 protected:
  /// Coins show their amount; a skin or trail shows its icon instead.
  void ShowReward(const SRewardData& reward);
  /// Adds `onClick` to the claim button's click chain.
  void OnClaim(std::function<void()> onClick);
  void SetBG(const Color& c);
  void SetDes(const Color& c);
  void SetGet(const std::string& s);
  /// The cell's look before it is claimed: waiting for the reward to be
  /// earned, or (`claimable`) with the claim button up. Stops any flourish.
  void ShowUnclaimed(bool claimable);
  /// The cell's look once claimed; with `animate`, `effect` plays at `at`
  /// first and the background flashes white over two blends of kBlendTime.
  void ShowClaimed(bool animate, GameObject* effect, Vec3 at);

 private:
  Routine ClaimFlash();
};

/// Registers the fields every reward cell shares.
template <class T>
void DescribeRewardToggle(ComponentType<T>& t) {
  using B = UI_Item_RewardToggle;
  BaseField(t, "_colorTasking", &B::_colorTasking);
  BaseField(t, "_colorCompleted", &B::_colorCompleted);
  BaseField(t, "_colorFinished", &B::_colorFinished);
  BaseField(t, "_colorDesNormal", &B::_colorDesNormal);
  BaseField(t, "_colorDesCompleted", &B::_colorDesCompleted);
  BaseField(t, "_effMoney", &B::_effMoney);
  BaseField(t, "_imgBG", &B::_imgBG);
  BaseField(t, "_ImgTrailingIcon", &B::_ImgTrailingIcon);
  BaseField(t, "_ImgSkinIcon", &B::_ImgSkinIcon);
  BaseField(t, "_imgCheck", &B::_imgCheck);
  BaseField(t, "_textDes", &B::_textDes);
  BaseField(t, "_textCoin", &B::_textCoin);
  BaseField(t, "_textGet", &B::_textGet);
  BaseField(t, "_btnGet", &B::_btnGet);
  BaseField(t, "_rewardRoot", &B::_rewardRoot);
}

}  // namespace tiptoe
