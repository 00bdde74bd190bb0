#pragma once
// One plot package in the plot window: its icon, name and progress, the lock
// with the level that opens it, the rewarded-ad button that unlocks it once
// that level is reached, and the play button once it is unlocked. Every
// reference is set in the cell template ("SUIFW/Forms/PlotCell").
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/types/ELevelType.h"

namespace tiptoe {

class Animator;
class Button;
class Image;
class Text;
struct SPlotPackageInfo;

class UI_Item_PlotCell : public Component {
  TIPTOE_COMPONENT(UI_Item_PlotCell)

 public:
  Ref<Text> _textName;
  Ref<Image> _imgIcon;
  /// Progress bar background; hidden once every level was passed.
  Ref<GameObject> _objSlideBG;
  /// Progress bar fill (a horizontally filled image).
  Ref<Image> _imgSlide;
  Ref<Text> _textProgress;
  /// The completion reward's icon.
  Ref<Image> _imgTrailingIcon;
  /// The completion reward was collected.
  Ref<GameObject> _imgRewardCheck;
  Ref<GameObject> _imgLocked;
  Ref<Text> _textUnlockLevel;
  /// Ad button's animator: "hasAD" switches its ad and no-ad looks.
  Ref<Animator> _animAD;
  /// Plays "SkillUnlock" when the last required ad was watched.
  Ref<Animator> _animUnlock;
  Ref<Button> _btnPlot;
  Ref<Button> _btnAD;
  Ref<GameObject> _objUnlocked;
  ELevelType _levelType = ELevelType::Normal;

  /// Binds the cell to the package of `type` and wires its buttons.
  void Init(ELevelType type);
  /// Shows the package's current lock state and progress.
  void Refresh();
  /// The package was just unlocked: the unlock effect, then Refresh after 1.5 s.
  void RefreshUnlock();
  void SetADBtnActive(bool hasAD);

  /// The package this cell shows; none when the catalogue lacks it.
  const SPlotPackageInfo* Package() const;
};

}  // namespace tiptoe
