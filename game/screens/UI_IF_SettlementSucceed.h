/*
 * Declares the win screen: Refresh schedules the Progress routine, which moves the skin bar and
 * reveals the buttons, while onUpdate polls for an ad.
 */
#pragma once
// The main-line success screen ("SettlementSucceed").
#include "engine/core/Ref.h"
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class Animator;
class Slider;

class UI_IF_SettlementSucceed : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_SettlementSucceed)

 public:
  // Seconds since onUpdate last looked for an ad; Refresh sets it back to 0.
  float timer = 0;
  void Init() override;
  /// The level title.
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override;
  void OnHide() override;
  void CB_CloseSettlementSucceed();
  void ClickClose();
  Slider* progress() const { return _sliderProgress.Get(); }

 private:
  Routine Progress();
  void SetProgressText(float value, bool general);
  Ref<Slider> _sliderProgress;
  Ref<Animator> _animAD, _animProgress;
};

}  // namespace tiptoe
