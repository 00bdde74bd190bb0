#pragma once
// The main menu ("Main") over the idle level: level title, the wardrobe,
// skill, plot, settings and task buttons with their red dots, and a strip of
// pages chosen by the tool toggles. Opens the HUD forms when first set up.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class Animator;

class UI_IF_Main : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Main)

 public:
  float centerDur = 0.5f;
  std::vector<float> _childrenPos;
  int curChildIndex = 0;

  void Init() override;
  /// The level title, the one text of the menu not filled from its ID.
  void RefreshLanguage() override;
  void Refresh() override;
  void RefreshUIColor() override;
  /// Colours the settings button and the title texts with `c` as RefreshUIColor does with the level's.
  void ApplyUIColor(const Color& c);
  void onUpdate() override;
  void OnHide() override;

  void SetSkinRed();
  void SetSkillRed();
  void SetTaskRed();
  void SetPlotRed();
  void SetChildInIndex(int index, bool hasAnim);

 private:
  Ref<GameObject> _windowRoot;
  Ref<Animator> _animPlot;
  float _targetPos = 0;
  bool _centering = false;
  float _centerTimer = 0;
  Vec3 _startCenterV{0};
};

}  // namespace tiptoe
