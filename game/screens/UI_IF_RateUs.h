#pragma once
// The rating pop-up ("RateUs").
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class UI_IF_RateUs : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_RateUs)

 public:
  void Init() override;
  void RefreshLanguage() override {}
  void Refresh() override {}
  void onUpdate() override {}
};

}  // namespace tiptoe
