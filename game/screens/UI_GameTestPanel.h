#pragma once
// The developer test panel the HUD form carries: jump to a level (by number
// or floor template name), step levels, tune the tilt and steering
// sensitivities, try background and UI colours, clear skill cool-downs,
// set the archive's text language, unlock every skin, trail and plot
// package, or replace the archive by a new one. Only a developer run shows
// its opening button (--dev); otherwise the panel stays switched off.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class GameObject;
class Image;
class InputField;
class Slider;
class Text;
class UI_IF_Game;

class UI_GameTestPanel : public Component {
  TIPTOE_COMPONENT(UI_GameTestPanel)

 public:
  /// Wires the controls (children found by name) for the form `game`; `reachable`
  /// shows the opening button, else the whole panel is switched off.
  void Init(UI_IF_Game* game, bool reachable);

  // The controls' actions, as a click runs them.
  void ClickTest();
  void ClickCancel();
  void ClickLevel();
  void ClickStepLevel(int step);
  void ClickPitchSensitivity();
  void ClickYawSensitivity();
  void ClickBGColor();
  void ClickUIColor();
  void ClickResetCD();
  void ClickLanguage();
  void ClickUnlockSkin();
  void ClickUnlockPlot();
  void ClickReset();

  /// The colour the three sliders make (each 0..255).
  Color preview() const;

 private:
  void OnSlider();
  /// The level was rebuilt: the HUD and the top bar show it.
  void AfterLevelChange();
  InputField* Field(const char* name) const;

  UI_IF_Game* _game = nullptr;
  Ref<GameObject> _btnTest, _testOpenRoot;
  Ref<Slider> _sliderR, _sliderG, _sliderB;
  Ref<Text> _TextR, _TextG, _TextB;
  Ref<Image> _imgGroundColor;
};

}  // namespace tiptoe
