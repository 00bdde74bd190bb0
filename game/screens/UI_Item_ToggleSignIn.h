#pragma once
// One day of the seven-day calendar: its day number and reward, and a claim
// button while the day is open. Claiming goes to the sign-in system, which
// asks the coordinator to refresh the calendar afterwards.
#include "game/screens/UI_Item_RewardToggle.h"
#include "game/types/ESignInState.h"

namespace tiptoe {

class UI_Item_ToggleSignIn : public UI_Item_RewardToggle {
  TIPTOE_COMPONENT(UI_Item_ToggleSignIn)

 public:
  /// Played at the claim button when a skin or trail day is claimed.
  Ref<GameObject> _effLight;
  /// The frame round a skin or trail reward; moved aside while the button shows.
  Ref<Image> _imgItemBG;

  /// Units the reward frame moves left while the claim button shows.
  static constexpr float kClaimShift = 85.f;

  /// Day `index` (0..6) with its reward.
  void Init(int index, const SRewardData& reward);
  /// The look of the day's current state; a claim seen since the last refresh flourishes.
  void Refresh();

  int index() const { return _index; }
  ESignInState _curState = ESignInState::NotSignIn;

 private:
  void SetFrameShift(float dx);
  int _index = 0;
  bool _isCoin = true;
  bool _refreshed = false;
  Vec2 _frameHome{0};
};

}  // namespace tiptoe
