#pragma once
// The completion reward of a plot package ("GetPlotReward"): the package's
// name and its coins, with the rewarded-ad button that multiplies them. After
// a later replay of the last stage the screen shows the reward as already
// collected and offers no multiplier, since nothing was paid that time.
#include "engine/core/Ref.h"
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class Animator;
struct SPlotPackageInfo;

class UI_IF_GetPlotReward : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_GetPlotReward)

 public:
  float timer = 0;
  /// The package whose reward is shown; none outside a plot level.
  const SPlotPackageInfo* _plotInfo = nullptr;

  void Init() override;
  /// The package name in the display language.
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override;
  void OnHide() override;
  void ClickClose();
  /// The "MoreCoin" ad paid out: the coin flight and the multiplied sum.
  void CB_CloseSettlementSucceed();

 private:
  Ref<Animator> _animAD;
};

}  // namespace tiptoe
