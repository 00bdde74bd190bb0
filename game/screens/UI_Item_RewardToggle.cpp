/*
 * Gives reward cells their common looks: the reward itself, the unclaimed state and the claimed
 * state. Derived cells call the protected methods with their own data, and ShowClaimed may start
 * ClaimFlash, which recolours the background over several frames. Both state methods stop running
 * routines, so an older flash cannot paint over a newer state.
 */
#include "game/screens/UI_Item_RewardToggle.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/EventTriggerListener.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe {

using namespace screens;

// Switches every part on or off by reward type, so a cell given another reward does not keep the
// previous icon or amount.
void UI_Item_RewardToggle::ShowReward(const SRewardData& reward) {
  const bool coins = reward._rewardType == ERewardType::Gold;
  if (_textCoin) {
    _textCoin->gameObject()->SetActive(coins);
    _textCoin->text = coins ? std::to_string(reward._rewardValue) : "";
  }
  if (_ImgSkinIcon) {
    _ImgSkinIcon->gameObject()->SetActive(reward._rewardType == ERewardType::Skin);
    if (reward._rewardType == ERewardType::Skin) _ImgSkinIcon->SetTexture(reward._rewardSprite);
  }
  if (_ImgTrailingIcon) {
    _ImgTrailingIcon->gameObject()->SetActive(reward._rewardType == ERewardType::Trailing);
    if (reward._rewardType == ERewardType::Trailing) _ImgTrailingIcon->SetTexture(reward._rewardSprite);
  }
}

// Each call adds one more handler, so calling it twice runs two on a click. The callback must not
// be empty, as it is invoked without a test.
void UI_Item_RewardToggle::OnClaim(std::function<void()> onClick) {
  if (!_btnGet) return;
  if (auto* listener = EventTriggerListener::Get(_btnGet.Get()))
    listener->onClick += [onClick = std::move(onClick)](GameObject*) { onClick(); };
}

void UI_Item_RewardToggle::SetBG(const Color& c) {
  if (_imgBG) _imgBG->color = c;
}
void UI_Item_RewardToggle::SetDes(const Color& c) {
  if (_textDes) _textDes->color = c;
}
void UI_Item_RewardToggle::SetGet(const std::string& s) {
  if (_textGet) _textGet->text = s;
}

void UI_Item_RewardToggle::ShowUnclaimed(bool claimable) {
  // Has to come before the colours are set, or a running flash would overwrite the background on
  // its next frame.
  StopAllRoutines();
  SetDes(claimable ? _colorDesCompleted : _colorDesNormal);
  SetBG(claimable ? _colorCompleted : _colorTasking);
  Vis(_imgCheck ? _imgCheck->gameObject() : nullptr, false);
  Vis(_btnGet.Get(), claimable);
  Vis(_rewardRoot.Get(), true);
}

void UI_Item_RewardToggle::ShowClaimed(bool animate, GameObject* effect, Vec3 at) {
  Vis(_imgCheck ? _imgCheck->gameObject() : nullptr, true);
  Vis(_btnGet.Get(), false);
  Vis(_rewardRoot.Get(), false);
  StopAllRoutines();
  // Sets at once the same colours that the flash ends on.
  if (!animate) {
    SetDes(_colorDesNormal);
    SetBG(_colorFinished);
    return;
  }
  if (effect) {
    effect->transform()->SetPosition(at);
    effect->SetActive(true);
    if (auto* anim = effect->GetComponent<Animator>()) anim->Play("EffectBurst", -1, 0.f);
  }
  StartRoutine(ClaimFlash());
}

// The blend factor is elapsed time over kBlendTime: 0.05 s into a half gives 0.05 / 0.2 = 0.25.
// The description changes colour between the halves, when the background is white.
Routine UI_Item_RewardToggle::ClaimFlash() {
  for (float t = 0; t < kBlendTime; t += Time::deltaTime()) {
    SetBG(Color::Lerp(_colorCompleted, Color::White(), t / kBlendTime));
    co_await WaitNextFrame{};
  }
  SetDes(_colorDesNormal);
  for (float t = 0; t < kBlendTime; t += Time::deltaTime()) {
    SetBG(Color::Lerp(Color::White(), _colorFinished, t / kBlendTime));
    co_await WaitNextFrame{};
  }
  // The last blended step stays below a factor of 1, so the final colour is set exactly here.
  SetBG(_colorFinished);
}

}  // namespace tiptoe
