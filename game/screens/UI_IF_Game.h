#pragma once
// The in-level HUD ("Game"): coin counter, key row, level number, the three
// skill buttons with cool-down masks and lock marks, skip / restart / back,
// and the dark-level mask. A Fixed form: it stays shown from the first main
// screen on and switches its level part ("GameRoot") on only while Playing.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "game/SUIFW/BaseUIForm.h"
#include "game/core/EGameState.h"

namespace tiptoe {

class Text;
class Image;
class Button;
class Animator;
class RectTransform;

class UI_IF_Game : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Game)

 public:
  static constexpr int minfontSize = 64;
  static constexpr int maxfontSize = 74;
  int curMoney = 0;
  /// Easing of the unlocked-item flight, sampled evenly over t in [0, 1] (template data).
  std::vector<float> _GuideCurve{0.4f, 0.9f, 1.1f, 1.f};

  void Init() override;
  void RefreshLanguage() override {}
  void Refresh() override;
  void RefreshUIColor() override;
  /// Colours the coin plate, level text and back button with `ui` as RefreshUIColor does with the level's.
  void ApplyUIColor(const Color& ui);
  void onUpdate() override;

  void RefreshMoneyNum(bool isDelay);
  void RefreshKey();
  void RefreshItemNumberText();
  void RefreshItemBtnActive();
  void GuideUnlockItem(int type);
  void SwitchItemList() {}
  void PlayCoinEffect(Vec3 startPos);
  void HideCoinBG();
  void ShowCoinBG();
  void SetCoinBGBule();
  void SetCoinBG();

  Text* coinText() const { return _textCoin.Get(); }
  GameObject* gameRoot() const { return _gameRoot.Get(); }

 private:
  struct SkillButton {
    int type = 0;
    Ref<Button> button;
    Ref<Image> mask;
    Ref<Text> timer;
    Ref<GameObject> lock;
    Ref<Animator> icon;
  };
  Routine CountMoney(int from, int to, float wait, float duration);
  Routine FlyItem(int type);
  void UpdateSkillButton(SkillButton& b);
  bool SkillAllowed(int type) const;
  void SetCoinText(int coins);

  Ref<Text> _textCoin, _textLevelNum;
  Ref<GameObject> _gameRoot, _KeyParent, _SkipRoot, _btnSkip, _RectDarkMask, _imgItemIcon;
  Ref<Image> _imgCoinBg, _btnBackImage, _ImgBackIcon;
  std::vector<Ref<GameObject>> _listKey;
  SkillButton _skills[3];
  RoutineId _flight{};
  bool _flying = false;
  EGameState _lastSeenState = EGameState::None;
};

}  // namespace tiptoe
