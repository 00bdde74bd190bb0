#pragma once
// The trail offer ("GetTrailing") after a level won while trying a trail out:
// the trail for the "UnlockTail" rewarded ad; taking it or not, the form then
// goes on to the level-success screen of the kind of level that was won.
#include "engine/core/Ref.h"
#include "game/screens/UI_IF_AdOffer.h"

namespace tiptoe {

class Animator;

class UI_IF_GetTrailing : public UI_IF_AdOffer {
  TIPTOE_COMPONENT(UI_IF_GetTrailing)

 public:
  void Init() override;
  void Refresh() override;

  void ClickGetTrailing();
  /// Closes every normal form and opens the level-success screen.
  void ClickClose();

  /// The trail on offer, -1 when none.
  int offeredID() const { return _trailingID; }

 private:
  int _trailingID = -1;
};

}  // namespace tiptoe
