#pragma once
// The success screen after a plot level ("PlotSettlementSucceed"): the stage
// number, the package's icon and name, and its progress bar, which fills by
// one stage. When the run just completed the package for the first time the
// bar plays "ProgressFull" and the reward screen follows; otherwise the close
// button plays the next stage (or, after the last one, opens the reward screen).
#include "engine/core/Ref.h"
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class Animator;
class Slider;
struct SPlotPackageInfo;

class UI_IF_PlotSettlementSucceed : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_PlotSettlementSucceed)

 public:
  /// The stage number being celebrated (1-based; the package's level count after its last stage).
  int _curIndex = 0;

  void Init() override;
  /// The stage title, the package name and the close button's word, in the display language.
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override {}
  void OnHide() override;
  void ClickClose();

  Slider* progress() const { return _sliderProgress.Get(); }

 private:
  Routine Progress();
  void ShowProgress(float value, int done);
  int LevelCount() const;
  Ref<Slider> _sliderProgress;
  Ref<Animator> _animProgress;
};

}  // namespace tiptoe
