#pragma once
// The plain failure screen ("Settlement").
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class UI_IF_Settlement : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Settlement)

 public:
  float fadeTimer = 0;
  static constexpr float fadeTime = 0.5f;
  void Init() override;
  /// The level title.
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override {}
};

}  // namespace tiptoe
