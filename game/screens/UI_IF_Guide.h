#pragma once
// The skill guide pop-up ("Guide"): the chapter's skill, its name, tip and icon.
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class UI_IF_Guide : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Guide)

 public:
  int type = 0;  // ESkillType
  void Init() override;
  void RefreshLanguage() override { Refresh(); }
  void Refresh() override;
  void onUpdate() override {}
};

}  // namespace tiptoe
