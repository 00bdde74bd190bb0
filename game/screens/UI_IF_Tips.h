#pragma once
// The tips pop-up ("Tips"): a title and a text handed in by the opener.
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class UI_IF_Tips : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Tips)

 public:
  void Init() override;
  void InitData(const std::any& data) override;
  void RefreshLanguage() override {}
  void Refresh() override {}
  void onUpdate() override {}
};

}  // namespace tiptoe
