#pragma once
// The revive screen ("GameRevive") that follows a lost run.
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class UI_IF_GameRevive : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_GameRevive)

 public:
  void Init() override;
  /// The level title and the caption naming what ended the run.
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override {}
  void OnHide() override;
};

}  // namespace tiptoe
