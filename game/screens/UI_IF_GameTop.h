#pragma once
// The top bar ("GameTop"): on the main screen a strip with one cell per level
// of the chapter (long cells for the guide level and the boss level), the
// current one marked; when a run starts it fades into the level number.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/PrefabRef.h"
#include "game/SUIFW/BaseUIForm.h"
#include "game/core/EGameState.h"

namespace tiptoe {

class Text;
class Image;
class Animator;

class UI_IF_GameTop : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_GameTop)

 public:
  PrefabRef _levelLong, _levelShort;
  Color _colorCurrLevel{1.f, 0.78f, 0.24f, 1.f};
  int _curUIChapterIndex = -1;
  EGameState LastGameState = EGameState::None;
  float _TopScaleTimer = 2.9f;

  void Init() override;
  void RefreshLanguage() override {}
  void Refresh() override {}
  void RefreshUIColor() override;
  /// Colours the chapter texts (and level number) with `ui` as RefreshUIColor does with the level's.
  void ApplyUIColor(const Color& ui);
  void onUpdate() override;
  void RefreshMainUI();
  void RefreshGameUI();

  const std::vector<Ref<GameObject>>& cells() const { return _levelsList; }

 private:
  /// Draws this form below the other forms, for the rest of its life.
  void SortBelow();
  Routine Pulse(int upTo);
  Routine FadeToLevel();
  Ref<GameObject> _levelTop, _levelsParent, _levelsRoot, _imgBoss;
  Ref<Text> _textLevelNum, _textLevelBegin, _textLevelEnd;
  std::vector<Ref<GameObject>> _levelsList;
  std::vector<Ref<Animator>> _levelAnimList;
  std::vector<Ref<Image>> _switchImgList;
};

}  // namespace tiptoe
