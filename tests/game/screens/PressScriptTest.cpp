// Scripted presses of screen controls: the text form, the order, and what a
// press does when its form is not (yet) shown.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/screens/PressScript.h"
#include "game/screens/ScreenDriver.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {
namespace {

// The parser sorts by time and must keep the written order for ties: entries written at 2, 1, 2
// and 0.5 come back as 0.5, 1, 2, 2, with Setting/BtnClose still ahead of Main/BtnSkin.
TEST(PressScriptParse, ReadsEntriesInTimeOrderAndRejectsMalformedOnes) {
  std::string error;
  auto script = PressScript::Parse("Setting/BtnClose@2,Main/BtnSet@1,Main/BtnSkin@2,SelectLanguage@0.5", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->presses().size(), 4u);
  EXPECT_EQ(script->presses()[0].Name(), "SelectLanguage");
  EXPECT_TRUE(script->presses()[0].Opens()) << "an entry without a child opens its form";
  EXPECT_EQ(script->presses()[1].Name(), "Main/BtnSet");
  EXPECT_FALSE(script->presses()[1].Opens());
  EXPECT_EQ(script->presses()[2].Name(), "Setting/BtnClose") << "equal times keep the written order";
  EXPECT_DOUBLE_EQ(script->presses()[3].at, 2.0);

  // Each text breaks one part of the form FORM/CHILD@TIME or FORM@TIME: nothing at all, no time, a
  // time that is no number or is negative, or an empty form or child name.
  for (const char* bad : {"", "Main", "Main/BtnSet", "Main/BtnSet@", "Main/BtnSet@x", "Main/BtnSet@-1", "/BtnSet@1",
                          "Main/@1", "@1", "Main@"}) {
    SCOPED_TRACE(bad);
    // Cleared for every text, so that a message left by the previous one cannot satisfy the check
    // below.
    error.clear();
    EXPECT_FALSE(PressScript::Parse(bad, error));
    EXPECT_FALSE(error.empty());
  }
}

class PressScriptRun : public GameRun {
 protected:
  // Adds the script to the world before booting, so it already runs while the game loads. The text
  // must parse, because the result is moved into the world, and the returned reference is to the
  // world's copy.
  PressScript& BootWith(const std::string& text) {
    std::string error;
    auto script = PressScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    PressScript* added = world->AddSystem<PressScript>(std::move(*script));
    GameBootOptions options;
    options.screens = true;
    Boot(options);
    return *added;
  }
};

TEST_F(PressScriptRun, PressesWaitInOrderForTheirFormsToShow) {
  // Both are due while the game is still loading: the menu's settings button
  // waits for the menu, the settings' close button waits behind it.
  LogCapture log;
  // Equal times keep the written order, so the close cannot overtake the press that opens its
  // form.
  PressScript& script = BootWith("Main/BtnSet@0.05,Setting/BtnClose@0.05");
  ASSERT_TRUE(StepUntil([&] { return script.Done(); }, 400));
  Step(8, GameBoot::kDefaultHeadlessDt);  // past the settings' hide animation
  EXPECT_EQ(script.failed(), 0);
  EXPECT_EQ(log.Count("~~~press Main/BtnSet waiting: form not shown"), 1u) << "one line, not one per frame";
  EXPECT_TRUE(log.Contains("~~~press Main/BtnSet at"));
  EXPECT_TRUE(log.Contains("~~~press Setting/BtnClose at"));
  EXPECT_TRUE(ScreenDriver::Shown("Main"));
  EXPECT_FALSE(ScreenDriver::Shown("Setting")) << "opened by the first press, closed by the second";
}

TEST_F(PressScriptRun, APressWhoseFormNeverShowsFailsAfterTheRetryTime) {
  LogCapture log;
  // The second press is due only 0.1 after the first and stands behind it, so a few steps are
  // enough for it once the first has given up.
  PressScript& script = BootWith("GameRevive/BtnRevive@0.5,Main/BtnSet@0.6");
  ASSERT_TRUE(StepUntil([&] { return script.failed() == 1; }, 400));
  EXPECT_TRUE(log.Contains("~~~press GameRevive/BtnRevive failed: form GameRevive not shown"));
  ASSERT_TRUE(StepUntil([&] { return script.Done(); }, 10)) << "the next press goes on";
  Step(1, GameBoot::kDefaultHeadlessDt);
  EXPECT_TRUE(ScreenDriver::Shown("Setting"));
}

TEST_F(PressScriptRun, AnOpenWaitsForTheGameToLoadAndAnUnknownFormFailsAtOnce) {
  LogCapture log;
  // Both are due at time 0. The first has to outlast the loading and then succeed, while the
  // second counts as the one failure; Done covers failed entries as well as pressed ones.
  PressScript& script = BootWith("SelectLanguage@0,NoSuchForm@0");
  ASSERT_TRUE(StepUntil([&] { return script.Done(); }, 400));
  EXPECT_EQ(log.Count("~~~open SelectLanguage waiting: the game is loading"), 1u);
  EXPECT_EQ(game().GameState(), EGameState::GameMain);
  EXPECT_TRUE(ScreenDriver::Shown("SelectLanguage")) << "a pop-up stays over the menu";
  EXPECT_TRUE(ScreenDriver::Shown("Main"));
  EXPECT_EQ(script.failed(), 1);
  EXPECT_TRUE(log.Contains("~~~open NoSuchForm failed: no form of that name could be shown"));
}

}  // namespace
}  // namespace tiptoe::test
