#pragma once
// What the skin and trail offers share: a pop-up over the paused game that
// hides the coin bar while it shows, with an ad button whose animator bool
// "hasAD" lights once an ad for the offer's site is ready (checked just
// after showing, then once a second).
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class Animator;

class UI_IF_AdOffer : public BaseUIForm {
 public:
  void RefreshLanguage() override {}
  void onUpdate() override;
  void OnHide() override;

 protected:
  /// A see-through pop-up whose ad button is the child `button`, playing ads of `site`.
  void InitOffer(std::string site, std::string_view button);
  /// Each showing: the coin bar goes and the ad button is lit shortly after.
  void ShowOffer();

  Ref<Animator> _animAD;

 private:
  std::string _site;
  float _timer = 1;
};

}  // namespace tiptoe
