/*
 * Draws one calendar day from the sign-in system's list of states. Init sets the day's number,
 * reward and claim callback, and Refresh then reads the state again and picks one of three looks.
 * The state drawn last stays in _curState, which is how the next Refresh tells a fresh claim from
 * a day that was claimed all along.
 */
#include "game/screens/UI_Item_ToggleSignIn.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/ZK_SignInSystem.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_Item_ToggleSignIn, [](auto& t) {
  DescribeRewardToggle(t);
  t.Field("_effLight", &UI_Item_ToggleSignIn::_effLight);
  t.Field("_imgItemBG", &UI_Item_ToggleSignIn::_imgItemBG);
})

using namespace screens;

void UI_Item_ToggleSignIn::Init(int index, const SRewardData& reward) {
  _index = index;
  _isCoin = reward._rewardType == ERewardType::Gold;
  SetText(_textDes.Get(), TxtFmt(72, index + 1));
  ShowReward(reward);
  if (_imgItemBG) {
    _imgItemBG->gameObject()->SetActive(!_isCoin);
    // Shifts are measured from this resting place, so repeated refreshes do not add up: a home x
    // of 100 gives 15 on every refresh of an open day.
    if (auto* rect = _imgItemBG->GetComponent<RectTransform>()) _frameHome = rect->anchoredPosition;
  }
  OnClaim([this] {
    if (ZK_SignInSystem* signIn = ZK_SignInSystem::existing()) signIn->UI_SignIn(_index);
  });
}

void UI_Item_ToggleSignIn::SetFrameShift(float dx) {
  if (auto* rect = _imgItemBG ? _imgItemBG->GetComponent<RectTransform>() : nullptr)
    rect->anchoredPosition = _frameHome + Vec2(dx, 0);
}

void UI_Item_ToggleSignIn::Refresh() {
  ZK_SignInSystem* signIn = ZK_SignInSystem::existing();
  const auto& states = signIn ? signIn->_signInData._signInState : std::vector<ESignInState>{};
  // A missing system or a list too short for this index counts as not signed in.
  const ESignInState state = _index < static_cast<int>(states.size()) ? states[_index] : ESignInState::NotSignIn;
  switch (state) {
    case ESignInState::NotSignIn:
      ShowUnclaimed(false);
      SetFrameShift(0);
      SetGet("");
      break;
    case ESignInState::CanSignIn:
      ShowUnclaimed(true);
      SetFrameShift(-kClaimShift);
      SetGet(Txt(76));
      break;
    case ESignInState::AlreadySignIn: {
      // Without _refreshed and the previous state, a day claimed earlier would flourish each time
      // the calendar is drawn.
      const bool justClaimed = _refreshed && _curState == ESignInState::CanSignIn;
      GameObject* effect = _isCoin ? _effMoney.Get() : _effLight.Get();
      GameObject* at = _isCoin ? gameObject() : _btnGet.Get();
      ShowClaimed(justClaimed, effect, at ? at->transform()->position() : transform()->position());
      SetFrameShift(0);
      SetGet(" ");
      break;
    }
  }
  _curState = state;
  _refreshed = true;
}

}  // namespace tiptoe
