/*
 * Lets a developer change the running game from text fields, sliders and buttons. Init decides
 * whether the panel exists for this run; if so, it finds the controls by name and ties each button
 * to a Click method. Those methods read their field when clicked and write straight into the
 * scene, character, skill or archive objects. Level jumps and steps both end in AfterLevelChange,
 * which brings the visible forms in line. The three sliders feed preview(), the single source for
 * the sample image and both colour buttons.
 */
#include "game/screens/UI_GameTestPanel.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextParse.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/EventTriggerListener.h"
#include "game/SUIFW/UIManager.h"
#include "game/core/ZK_Game.h"
#include "game/data/ZK_CoreData.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_IF_Game.h"
#include "game/screens/UI_IF_GameTop.h"
#include "game/screens/UI_IF_Main.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_GameTestPanel, nullptr)

using namespace screens;

namespace {

// "%g" drops trailing zeros, so 0.5 appears as "0.5" where std::to_string would give "0.500000".
std::string Short(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Does not ask whether the form is shown, unlike UI_Diplomats::Reach. Callers that care test
// IsShow themselves; ClickUIColor does not, so hidden forms are coloured too.
template <class F>
F* Loaded(const char* name) {
  UIManager* ui = UIManager::existing();
  return ui ? dynamic_cast<F*>(ui->GetUI(name)) : nullptr;
}

}  // namespace

void UI_GameTestPanel::Init(UI_IF_Game* game, bool reachable) {
  _game = game;
  GameObject* me = gameObject();
  me->SetActive(reachable);
  // When not reachable, nothing below is wired: the Ref members stay empty and no handler is
  // attached.
  if (!reachable) return;
  _btnTest = Find(me, "BtnTest");
  _testOpenRoot = Find(me, "TestOpenRoot");
  // Starts in the closed state. The root and the opening button are swapped by ClickTest and
  // ClickCancel, so just one of them shows at a time.
  Vis(_testOpenRoot.Get(), false);
  Vis(_btnTest.Get(), true);
  // A missing control costs one error line and the remaining ones are still wired. The action is
  // copied into the handler, since this helper is gone once Init returns.
  auto on = [me](const char* name, auto action) {
    if (GameObject* go = Find(me, name))
      EventTriggerListener::Get(go)->onClick += [action](GameObject*) { action(); };
    else
      Log::Error(std::string("~~~developer panel has no control ") + name);
  };
  on("BtnTest", [this] { ClickTest(); });
  on("BtnCancel", [this] { ClickCancel(); });
  on("BtnLevel", [this] { ClickLevel(); });
  on("BtnNextLevel", [this] { ClickStepLevel(1); });
  on("BtnLastLevel", [this] { ClickStepLevel(-1); });
  on("BtnPitchSensitivity", [this] { ClickPitchSensitivity(); });
  on("BtnYawSensitivity", [this] { ClickYawSensitivity(); });
  on("BtnBGColor", [this] { ClickBGColor(); });
  on("BtnUIColor", [this] { ClickUIColor(); });
  on("BtnResetCD", [this] { ClickResetCD(); });
  on("BtnLanguage", [this] { ClickLanguage(); });
  on("BtnUnlockSkin", [this] { ClickUnlockSkin(); });
  on("BtnUnlockPlot", [this] { ClickUnlockPlot(); });
  on("BtnReset", [this] { ClickReset(); });
  _sliderR = Get<Slider>(me, "SliderR");
  _sliderG = Get<Slider>(me, "SliderG");
  _sliderB = Get<Slider>(me, "SliderB");
  _TextR = Get<Text>(me, "TextR");
  _TextG = Get<Text>(me, "TextG");
  _TextB = Get<Text>(me, "TextB");
  _imgGroundColor = Get<Image>(me, "ImgGroundColor");
  // A slider missing from the layout is skipped here, and preview() has a fallback for it.
  for (Slider* s : {_sliderR.Get(), _sliderG.Get(), _sliderB.Get()})
    if (s) s->onValueChanged.AddListener([this](float) { OnSlider(); });
  // Run once by hand, so the labels and the sample match the sliders before the first drag.
  OnSlider();
}

// Searched anew on each use; null when the panel has no such field, which callers check.
InputField* UI_GameTestPanel::Field(const char* name) const { return Get<InputField>(gameObject(), name); }

void UI_GameTestPanel::ClickTest() {
  Vis(_testOpenRoot.Get(), true);
  Vis(_btnTest.Get(), false);
  // Fills the fields with the values in force at each opening, so what is shown is the starting
  // point for a change. Without a scene or character the field keeps its old text.
  if (InputField* f = Field("InputPitchSensitivity"))
    if (ZK_SceneManager* scene = ZK_SceneManager::existing()) f->SetText(Short(scene->_levelTilt._pitchSensitivity));
  if (InputField* f = Field("InputYawSensitivity"))
    if (ZK_Character* agent = ZK_Character::existing()) f->SetText(Short(agent->_moveCoefficient));
}

void UI_GameTestPanel::ClickCancel() {
  Vis(_testOpenRoot.Get(), false);
  Vis(_btnTest.Get(), true);
}

void UI_GameTestPanel::ClickLevel() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  InputField* input = Field("InputLevel");
  if (!scene || !input) return;
  int n = 0;
  // Text that parses as a number is a level number; anything else is tried as a floor template
  // name.
  if (ParseWhole(input->text(), n)) {
    if (n < 1) {
      Log::Error("~~~developer panel: level numbers start at 1, not " + input->text());
      return;
    }
    // Levels are typed from 1 and stored from 0, so "5" becomes index 4. The chapter info is
    // worked out from the new index and must be updated before the level is rebuilt.
    scene->_archiveInfo._curLevelIndex = n - 1;
    scene->CalculateCurChapterInfo();
    scene->RefreshLevel();
  } else if (!scene->RefreshLevel_Test(input->text())) {
    // No level was built from that name, so there is nothing to refresh.
    return;
  }
  AfterLevelChange();
}

void UI_GameTestPanel::ClickStepLevel(int step) {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (!scene) return;
  const ELevelType type = scene->CurLevelType();
  if (type == ELevelType::Normal) {
    // Stops at the first level: index 0 with step -1 stays 0. There is no upper limit here.
    scene->_archiveInfo._curLevelIndex = std::max(0, scene->_archiveInfo._curLevelIndex + step);
    scene->CalculateCurChapterInfo();
  } else {
    auto package = scene->PlotPackageDic().find(type);
    // An empty package has to leave here, since its size is the divisor below.
    if (package == scene->PlotPackageDic().end() || package->second._levelInfoList.empty()) return;
    const int n = static_cast<int>(package->second._levelInfoList.size());
    int& index = scene->_plotPackageArchiveInfo[type]._curLevelIndex;
    // Wraps round in both directions. With 4 levels, index 3 and step 1 give 0. Index 0 and step
    // -1 give -1 % 4 = -1, then -1 + 4 = 3; without the added n the index would stay negative,
    // because C++ keeps the sign of the dividend.
    index = ((index + step) % n + n) % n;
  }
  scene->RefreshLevel();
  AfterLevelChange();
}

// Must run after the rebuild, because the forms read the level data again here.
void UI_GameTestPanel::AfterLevelChange() {
  if (_game) _game->Refresh();
  // The menu's level number would otherwise name the level left behind.
  if (auto* main = Loaded<UI_IF_Main>("Main"); main && main->IsShow()) main->Refresh();
  auto* top = Loaded<UI_IF_GameTop>("GameTop");
  if (!top || !top->IsShow()) return;
  // The top bar has one layout for the menu and one for play; in other states it is left alone.
  const EGameState state = ZK_Game::instance()->GameState();
  if (state == EGameState::GameMain) top->RefreshMainUI();
  else if (state == EGameState::Playing) top->RefreshGameUI();
}

void UI_GameTestPanel::ClickPitchSensitivity() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  InputField* input = Field("InputPitchSensitivity");
  float v = 0;
  // Text that does not parse leaves the old values untouched.
  if (!scene || !input || !ParseWhole(input->text(), v)) return;
  // One number drives both tilt axes, so the level tilts alike in either direction.
  scene->_levelTilt._pitchSensitivity = v;
  scene->_levelTilt._yawSensitivity = v;
}

// Changes the character's _moveCoefficient, not the yaw value of the level tilt, which
// ClickPitchSensitivity sets. ClickTest fills the field from the same member.
void UI_GameTestPanel::ClickYawSensitivity() {
  ZK_Character* agent = ZK_Character::existing();
  InputField* input = Field("InputYawSensitivity");
  float v = 0;
  if (agent && input && ParseWhole(input->text(), v)) agent->_moveCoefficient = v;
}

Color UI_GameTestPanel::preview() const {
  // Scales 0..255 to 0..1, so 51 becomes 0.2. A missing slider counts as full intensity.
  auto channel = [](const Ref<Slider>& s) { return s ? s->value() / 255.f : 1.f; };
  return Color(channel(_sliderR), channel(_sliderG), channel(_sliderB), 1.f);
}

void UI_GameTestPanel::OnSlider() {
  const std::pair<Slider*, Text*> rows[] = {{_sliderR.Get(), _TextR.Get()}, {_sliderG.Get(), _TextG.Get()},
                                            {_sliderB.Get(), _TextB.Get()}};
  // The label drops the fraction, so 127.9 reads "127", while the colour uses the exact value.
  for (const auto& [slider, text] : rows)
    if (slider) SetText(text, std::to_string(static_cast<int>(slider->value())));
  if (Image* img = _imgGroundColor.Get()) img->color = preview();
}

void UI_GameTestPanel::ClickBGColor() {
  if (ZK_SceneManager* scene = ZK_SceneManager::existing()) scene->SetBgColor_Test(preview());
}

// The colour goes directly to the forms and is not stored: the HUD's next RefreshUIColor replaces
// it with the scene's own. On levels that are not Normal the HUD ignores the colour passed in and
// uses its fixed pair.
void UI_GameTestPanel::ClickUIColor() {
  const Color c = preview();
  if (_game) _game->ApplyUIColor(c);
  if (auto* top = Loaded<UI_IF_GameTop>("GameTop")) top->ApplyUIColor(c);
  if (auto* main = Loaded<UI_IF_Main>("Main")) main->ApplyUIColor(c);
}

void UI_GameTestPanel::ClickResetCD() { ZK_SkillSystem::instance()->ResetAllSkillCD(); }

void UI_GameTestPanel::ClickLanguage() {
  InputField* input = Field("InputLanguage");
  int n = 0;
  // Checked before the cast, so no number outside the enum's range up to ES reaches the archive.
  if (!input || !ParseWhole(input->text(), n) || n < 0 || n > static_cast<int>(ELanguage::ES)) {
    Log::Error("~~~developer panel: a language is a number from 0 to " + std::to_string(static_cast<int>(ELanguage::ES)));
    return;
  }
  ZK_CoreData* data = ZK_CoreData::instance();
  // Only the archive is changed and written; no form is asked here to redraw its texts.
  data->_archivedData._textLanguageType = static_cast<ELanguage>(n);
  data->SaveData();
  data->RealSaveData();
}

void UI_GameTestPanel::ClickUnlockSkin() {
  ZK_SkinSystem::instance()->UnlockAllSkin();
  ZK_TrailingSystem::instance()->UnlockAllTrailing();
}

void UI_GameTestPanel::ClickUnlockPlot() {
  ZK_CoreData* data = ZK_CoreData::instance();
  data->_archivedData._textPlotUnlocked = true;
  data->SaveData();
  data->RealSaveData();
}

void UI_GameTestPanel::ClickReset() {
  ZK_CoreData* data = ZK_CoreData::instance();
  data->ClearData_Character();
  data->RealSaveData();
}

}  // namespace tiptoe
