// The HUD's developer test panel: only a developer run can open it, and its
// controls jump and step levels, guard the floor names they are given, and
// write the archive.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/UIManager.h"
#include "game/level/ZK_FloorData.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_GameTestPanel.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {
namespace {

using D = ScreenDriver;

// Drives the panel the way a developer would, pressing named controls on the "Game" form, then
// checks the result both on screen and in the scene or archive data behind it. Each test calls
// BootToMain first, because hud() dereferences the form and the floor exists only in a booted
// game. The boot's devPanel option is the one thing that differs between a developer run and an
// ordinary one. Steps within a test build on each other: the level, the floor and the archive
// carry over from one press to the next.
class GameTestPanelTest : public GameRun {
 protected:
  void BootToMain(bool dev) {
    GameBootOptions options;
    options.screens = true;
    options.devPanel = dev;
    Boot(options);
    ASSERT_TRUE(StepUntilState(EGameState::GameMain, 200));
    Step(3, GameBoot::kDefaultHeadlessDt);
  }
  GameObject* hud() { return UIManager::GetInstance()->GetUI("Game")->gameObject(); }
  // Sets the box's text directly without stepping a frame, so the text takes effect with the next
  // control pressed. A missing field fails here by name instead of crashing on a null pointer.
  void Type(const char* field, const std::string& text) {
    auto* f = screens::Get<InputField>(hud(), field);
    ASSERT_NE(f, nullptr) << field;
    f->SetText(text);
  }
  // Steps one frame even when the press was refused, so a caller's next check sees the state after
  // the control's effects, not the moment of the press.
  bool Press(const char* control) {
    const bool pressed = D::Press("Game", control);
    Step(1, GameBoot::kDefaultHeadlessDt);
    return pressed;
  }
  std::string FloorName() {
    ZK_FloorData* floor = scene()._curLevelData.Get();
    return floor ? floor->gameObject()->name() : "<none>";
  }
};

TEST_F(GameTestPanelTest, OnlyADeveloperRunCanOpenIt) {
  BootToMain(false);
  EXPECT_FALSE(Press("BtnTest"));
  EXPECT_FALSE(D::Visible("Game", "TestPanel"));
}

TEST_F(GameTestPanelTest, LevelsJumpStepAndTakeOnlyPlainFloorNames) {
  BootToMain(true);
  ASSERT_TRUE(Press("BtnTest"));
  EXPECT_TRUE(D::Visible("Game", "TestOpenRoot"));
  EXPECT_FALSE(D::Visible("Game", "BtnTest"));
  EXPECT_EQ(screens::Get<InputField>(hud(), "InputPitchSensitivity")->text(), "0.1") << "filled from the level tilt";

  struct Step {
    const char* input;  // typed into the level box; null: the control alone
    const char* control;
    int index;          // the main-line level index afterwards
  };
  // One run of steps, each starting from the index the last one left. Level numbers count from 1
  // and indices from 0, so "12" gives 11, next gives 12 and back gives 11. The bottom end holds:
  // at index 0 stepping back stays at 0, and typing "0" also gives 0.
  for (const Step& s : {Step{"12", "BtnLevel", 11}, Step{nullptr, "BtnNextLevel", 12}, Step{nullptr, "BtnLastLevel", 11},
                        Step{"1", "BtnLevel", 0}, Step{nullptr, "BtnLastLevel", 0}, Step{"0", "BtnLevel", 0}}) {
    if (s.input) Type("InputLevel", s.input);
    ASSERT_TRUE(Press(s.control));
    EXPECT_EQ(scene()._archiveInfo._curLevelIndex, s.index) << (s.input ? s.input : "") << " " << s.control;
  }
  Type("InputLevel", "7");
  ASSERT_TRUE(Press("BtnLevel"));
  EXPECT_EQ(screens::Get<Text>(hud(), "TextLevelNum")->text, "Level 7") << "the HUD follows";
  auto* menu = UIManager::GetInstance()->GetUI("Main");
  EXPECT_EQ(screens::Get<Text>(menu->gameObject(), "TextLevel")->text, "Level 7") << "and so does the menu";

  // Two names with path parts and one plain name without a template. The press itself still
  // succeeds; what must not change is the floor built for level 7.
  const std::string before = FloorName();
  for (const char* bad : {"../../Json/TableLevel", "c1_l02/..", "no_such_floor"}) {
    Type("InputLevel", bad);
    ASSERT_TRUE(Press("BtnLevel"));
    EXPECT_EQ(FloorName(), before) << bad << " builds nothing";
  }
  Type("InputLevel", "c1_l05");
  ASSERT_TRUE(Press("BtnLevel"));
  EXPECT_EQ(FloorName(), "c1_l05(Clone)") << "a floor template by name";
  // Building a floor by its template name leaves the main-line index alone: it is still 6, from
  // the "7" typed earlier.
  EXPECT_EQ(scene()._archiveInfo._curLevelIndex, 6);

  ASSERT_TRUE(Press("BtnCancel"));
  EXPECT_FALSE(D::Visible("Game", "TestOpenRoot"));
  EXPECT_TRUE(D::Visible("Game", "BtnTest"));
}

TEST_F(GameTestPanelTest, ColoursUnlocksAndTheArchive) {
  BootToMain(true);
  ASSERT_TRUE(Press("BtnTest"));
  screens::Get<Slider>(hud(), "SliderG")->SetValue(0);
  EXPECT_EQ(screens::Get<Text>(hud(), "TextG")->text, "0");
  ASSERT_TRUE(Press("BtnBGColor"));
  const Color bg = scene()._spriteGameBG->backgroundColor();
  // Only the green slider was moved, so green must be 0 while red stays at full, which shows that
  // each channel reaches its own part of the colour.
  EXPECT_NEAR(bg.g, 0.f, 1e-4f);
  EXPECT_NEAR(bg.r, 1.f, 1e-4f);

  const int coins = data().MoneyNumber();
  ASSERT_TRUE(Press("BtnAddGold"));
  EXPECT_EQ(data().MoneyNumber(), coins + 10000);
  ASSERT_TRUE(Press("BtnUnlockSkin"));
  for (const SSkinInfo* skin : ZK_SkinSystem::instance()->SkinsInTableOrder()) EXPECT_FALSE(skin->IsLocked()) << skin->_uid;
  ASSERT_TRUE(Press("BtnUnlockPlot"));
  EXPECT_TRUE(data()._archivedData._textPlotUnlocked);

  Type("InputLanguage", "3");
  ASSERT_TRUE(Press("BtnLanguage"));
  EXPECT_EQ(data()._archivedData._textLanguageType, ELanguage::JA);
  // A number outside the languages must leave the earlier choice, JA from "3", in place.
  Type("InputLanguage", "12");
  ASSERT_TRUE(Press("BtnLanguage"));
  EXPECT_EQ(data()._archivedData._textLanguageType, ELanguage::JA) << "no such language";
  EXPECT_FALSE(data()._isSave) << "written at once";

  ASSERT_TRUE(Press("BtnReset"));
  // The 10000 coins and the plot unlock from the steps above must both be gone, with the money
  // back at the configured starting amount.
  EXPECT_EQ(data().MoneyNumber(), ZK_CoreData::_globalData.MoneyNumber) << "a new archive";
  EXPECT_FALSE(data()._archivedData._textPlotUnlocked);
  EXPECT_FALSE(data()._isSave);
}

}  // namespace
}  // namespace tiptoe::test
