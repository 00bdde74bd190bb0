#pragma once
// The offline pop-up ("OffLine").
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class UI_IF_OffLine : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_OffLine)

 public:
  void Init() override;
  void RefreshLanguage() override {}
  void Refresh() override {}
  void onUpdate() override {}
};

}  // namespace tiptoe
