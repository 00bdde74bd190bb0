#pragma once
// The settings pop-up ("Setting"): sound and vibration switches, the language list, the privacy page.
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class UI_IF_Setting : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Setting)

 public:
  void Init() override;
  void Display() override;
  void RefreshLanguage() override {}
  void Refresh() override;
  void onUpdate() override {}

 private:
  void ShowToggleStates();
};

}  // namespace tiptoe
