// The plot screens on the real start-up: the package list with its locks and
// ad unlocks, the success screen's progress bar, the first-completion reward
// and its replay, and the language pop-up, all pressed through child names.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/platform/NativeBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/localization/LanguageMgr.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/screens/UI_IF_PlotSettlementSucceed.h"
#include "game/screens/UI_IF_PlotWindow.h"
#include "game/screens/UI_IF_Select_Language.h"
#include "game/screens/UI_Item_PlotCell.h"
#include "game/services/ZK_AD_Logic.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;
constexpr float kDt = GameBoot::kDefaultHeadlessDt;

// Shared steps for the plot tests: BootWith brings the game to the wanted state with its screens
// open, and the helpers below then look up cells, archive entries and forms as they stand at the
// time of the call.
class PlotScreensTest : public ScreensFixture {
 protected:
  void BootWith(GameBootOptions options, S until = S::GameMain) {
    // The desktop's ad stand-in lives in a process-wide registry: start each test with a fresh
    // one, so an ad still playing when an earlier test ended cannot block this test's ads.
    NativeBridge::Reset();
    // Set here for every test of this fixture, whatever the caller passed. The options are taken
    // by value, so the caller's own copy stays as it was.
    options.screens = true;
    Boot(options);
    // Before the start options apply: stages not shipped yet are played on their
    // package's first floor, since these tests walk the screens, not the floors.
    ASSERT_TRUE(StepUntilState(S::GameMain, 200));
    // Both loops go by reference, so the replacement lands in the scene's own packages. This has
    // to come between the two waits: the packages are read at the main menu, and a start option
    // such as a plot stage is applied after it.
    for (auto& [type, package] : scene()._plotPackageDic)
      for (SLevelInfo& stage : package._levelInfoList)
        if (!Resources::Exists(stage._levelPrefab)) stage._levelPrefab = package._levelInfoList[0]._levelPrefab;
    // With the default argument this is the state already reached above; tests that start inside a
    // plot level pass Playing.
    ASSERT_TRUE(StepUntilState(until, 200));
    Step(3, kDt);
  }
  // Finds a package's cell by its level type rather than by its position. Gives null when
  // PlotWindow is not there as the expected class or has no cell of that type.
  UI_Item_PlotCell* Cell(ELevelType type) {
    auto* window = dynamic_cast<UI_IF_PlotWindow*>(Form("PlotWindow"));
    if (window)
      for (const Ref<UI_Item_PlotCell>& c : window->cells())
        if (c && c->_levelType == type) return c.Get();
    return nullptr;
  }
  // Takes an object, where D::Shown takes a form's name. Null counts as not shown, and so does an
  // object whose parent is switched off, such as a label under a hidden lock.
  static bool Shown(GameObject* go) { return go && go->activeInHierarchy(); }
  /// The native side reports the ad of `site` watched to the end.
  static void AdWatched(const char* site) { ZK_AD_Logic::instance()->RealAdPlayCompleted(site); }
  // Returns a reference, so a test can set up the archive through it as well as read it; the
  // replay test marks the reward as paid this way.
  SPlotPackageArchiveInfo& Progress(ELevelType type) { return scene()._plotPackageArchiveInfo[type]; }
  /// Wins the plot level being played, as the exit's pass timer does.
  void Win() {
    ASSERT_EQ(game().GameState(), S::Playing);
    scene().GamePass();
    Step(2, kDt);
  }
};

TEST_F(PlotScreensTest, TheWindowListsEveryPackageInOrderAndClearsTheMenuReminder) {
  BootWith(Level(8));  // the Space package opens at level 8
  ASSERT_TRUE(scene().isPlotRemind);
  EXPECT_TRUE(D::Visible("Main", "ImgRemindPlot"));
  ASSERT_TRUE(D::Press("Main", "BtnPlot"));
  Step(2, kDt);
  ASSERT_TRUE(D::Shown("PlotWindow"));
  EXPECT_TRUE(D::Shown("Main"));
  EXPECT_EQ(Form("PlotWindow")->GetComponent<Image>()->color.a, 1.f) << "the menu below must not show through";
  EXPECT_FALSE(scene().isPlotRemind);
  EXPECT_FALSE(D::Visible("Main", "ImgRemindPlot"));

  auto* window = dynamic_cast<UI_IF_PlotWindow*>(Form("PlotWindow"));
  ASSERT_EQ(window->cells().size(), scene().PlotPackageDic().size());
  // The cells must follow the enum from Space upwards without a gap: the number goes up by one per
  // cell, and a skipped or swapped package fails at its place.
  int expected = static_cast<int>(ELevelType::Space);
  for (const Ref<UI_Item_PlotCell>& c : window->cells()) EXPECT_EQ(static_cast<int>(c->_levelType), expected++);
  Transform* root = screens::Find(window->gameObject(), "CellRoot")->transform();
  // The closing "more" cell is a child of the same root but is not among cells(), whose count was
  // matched with the packages above.
  EXPECT_EQ(root->GetChild(root->childCount() - 1)->gameObject()->name(), "PlotCellMore");

  // Reached but not paid for: lock and ad button. Not reached: lock and the level that opens it.
  UI_Item_PlotCell* space = Cell(ELevelType::Space);
  EXPECT_EQ(space->_textName->text, screens::Txt(201));
  EXPECT_TRUE(Shown(space->_imgLocked.Get()));
  EXPECT_TRUE(Shown(space->_btnAD->gameObject()));
  EXPECT_FALSE(space->_btnPlot->interactable());
  EXPECT_FALSE(D::Visible("PlotWindow", "PlotCell_Space/ImgLocked/TextUnlockLevel")) << "the ad button took its place";
  UI_Item_PlotCell* football = Cell(ELevelType::Football);
  EXPECT_TRUE(Shown(football->_imgLocked.Get()));
  EXPECT_FALSE(Shown(football->_btnAD->gameObject()));
  // Text 67 takes the level that opens the package, here 12 for Football, which the game at level
  // 8 has not reached.
  EXPECT_EQ(football->_textUnlockLevel->text, screens::TxtFmt(67, 12));
  EXPECT_TRUE(D::Visible("PlotWindow", "PlotCell_Football/ImgLocked/TextUnlockLevel"));

  // Must be read before the wait below. The pair shows the flag going from false to true while the
  // window stays open, so the cell does not depend on an ad being ready when it is built.
  EXPECT_FALSE(space->_animAD->GetBool("hasAD")) << "the desktop's ads are still warming up";
  EXPECT_TRUE(StepUntil([&] { return space->_animAD->GetBool("hasAD"); }, 120)) << "the window asks again every second";
  ASSERT_TRUE(D::Press("PlotWindow", "BtnClose"));
  EXPECT_FALSE(D::Shown("PlotWindow"));
  EXPECT_TRUE(D::Shown("Main"));
}

TEST_F(PlotScreensTest, UnlockAfterTheLastAdThenPlayTheFirstStage) {
  BootWith(Level(16));  // Mirror opens at level 16 and takes two ads
  ASSERT_TRUE(D::Press("Main", "BtnPlot"));
  Step(2, kDt);
  UI_Item_PlotCell* mirror = Cell(ELevelType::Mirror);
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(screens::Get<Text>(mirror->gameObject(), "TextADCount")->text, "0/2");

  // Each ad is played by the desktop's stand-in and reported watched a few seconds later.
  auto watch = [&](int count) {
    // One round of the unlock: wait for an ad, press the cell's ad button, check that the pending
    // package is Mirror, then wait for the archive to count the ad. The wait at the start matters
    // for the second round too, as it needs an ad of its own.
    ASSERT_TRUE(StepUntil([&] { return ZK_AD_Logic::instance()->IsAvailableAD("UnlockTheme"); }, 200));
    ASSERT_TRUE(D::Press("PlotWindow", "PlotCell_Mirror/ImgLocked/BtnAD"));
    EXPECT_EQ(ZK_AD_Logic::instance()->_unlcokPlotType, ELevelType::Mirror);
    ASSERT_TRUE(StepUntil([&] { return Progress(ELevelType::Mirror)._unlockParam == count; }, 200));
  };
  watch(1);
  EXPECT_TRUE(Shown(mirror->_imgLocked.Get())) << "one ad of two";
  EXPECT_TRUE(Shown(mirror->_btnAD->gameObject()));
  EXPECT_EQ(screens::Get<Text>(mirror->gameObject(), "TextADCount")->text, "1/2");
  // Press reports false for a button that cannot be used, so this shows that the stage stays
  // closed after one ad of two.
  EXPECT_FALSE(D::Press("PlotWindow", "PlotCell_Mirror/BtnPlot"));

  watch(2);
  // The ad button goes as soon as the second ad counts, before the unlock effect has run; the lock
  // itself follows later.
  EXPECT_FALSE(Shown(mirror->_btnAD->gameObject()));
  // Two looks at the same effect: 0.3 s in, the animation plays and the lock is still there; 1.6 s
  // in, the lock is gone and the stage button works.
  Frames(0.3f);
  EXPECT_TRUE(mirror->_animUnlock->GetCurrentStateInfo().IsName("SkillUnlock"));
  EXPECT_TRUE(Shown(mirror->_imgLocked.Get())) << "the lock stays while the effect plays";
  Frames(1.3f);
  EXPECT_FALSE(Shown(mirror->_imgLocked.Get()));
  EXPECT_TRUE(Shown(mirror->_objUnlocked.Get()));
  EXPECT_TRUE(mirror->_btnPlot->interactable());

  ASSERT_TRUE(D::Press("PlotWindow", "PlotCell_Mirror/BtnPlot"));
  Step(2, kDt);
  EXPECT_EQ(game().GameState(), S::Playing);
  EXPECT_EQ(scene().CurLevelType(), ELevelType::Mirror);
  EXPECT_FALSE(D::Shown("PlotWindow"));
}

TEST_F(PlotScreensTest, AnUnlockAdPaidWhileTheWindowIsClosedReachesNoScreen) {
  BootWith(Level(8));
  // The request carries the package and the later report names just the ad's site, so the request
  // has to come first for the ad to be credited to Space.
  ZK_AD_Logic::instance()->AD_UnlockTheme(ELevelType::Space);
  AdWatched("UnlockTheme");
  EXPECT_EQ(Progress(ELevelType::Space)._unlockParam, 1);
  ASSERT_TRUE(D::Press("Main", "BtnPlot"));
  Step(1, kDt);
  // Space takes a single ad, so a count of 1 is enough to open it. The cell has to show this from
  // the archive, since no window was open when the ad was reported.
  EXPECT_TRUE(Cell(ELevelType::Space)->_btnPlot->interactable()) << "the window reads the package when it opens";
}

TEST_F(PlotScreensTest, FirstCompletionFillsTheBarThenPaysTheRewardAndItsMultiplier) {
  BootWith(Plot(ELevelType::Space, 6), S::Playing);
  // Read before the win, because the pass itself pays the reward; the sums below all count from
  // here.
  const int coins = data().MoneyNumber();
  Win();
  ASSERT_TRUE(D::Shown("PlotSettlementSucceed"));
  EXPECT_EQ(data().MoneyNumber(), coins + 300) << "the package's reward is paid with the pass";
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextLevel"), screens::TxtFmt(59, 6));
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextPlotName"), screens::Txt(201));
  auto* screen = dynamic_cast<UI_IF_PlotSettlementSucceed*>(Form("PlotSettlementSucceed"));
  // Stage 6 is won, yet the bar starts from the stage before, 5/6 or about 0.833, and fills to 6/6
  // while the screen is up.
  EXPECT_NEAR(screen->progress()->value(), 5.f / 6.f, 1e-4);
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextProgress"), "5/6");
  EXPECT_FALSE(D::Visible("PlotSettlementSucceed", "BtnClose"));

  Frames(1.7f);
  EXPECT_NEAR(screen->progress()->value(), 1.f, 1e-4);
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextProgress"), "6/6");
  EXPECT_TRUE(screens::Get<Animator>(screen->gameObject(), "SliderProgress")->GetCurrentStateInfo().IsName("ProgressFull"));
  EXPECT_FALSE(D::Visible("PlotSettlementSucceed", "BtnClose"));
  // About 2.8 s after the win the screen gives way to the reward by itself. No close button is
  // offered on the way, unlike after a middle stage.
  Frames(1.1f);
  EXPECT_FALSE(D::Shown("PlotSettlementSucceed"));
  ASSERT_TRUE(D::Shown("GetPlotReward"));
  EXPECT_EQ(TextOf("GetPlotReward", "TextName"), screens::Txt(201));
  EXPECT_EQ(TextOf("GetPlotReward", "TextCoin"), "+300");
  EXPECT_FALSE(D::Visible("GetPlotReward", "TextCollected"));

  // Taken from the game's data, so a changed multiplier does not break the test. The pass has
  // already paid one share, and the ad adds the rest: with a multiplier of 3 it would pay 600 on
  // top of 300, 900 in total.
  const int multiple = ZK_CoreData::_globalData.SettlementMultiple;
  ASSERT_TRUE(StepUntil([&] { return ZK_AD_Logic::instance()->IsAvailableAD("MoreCoin"); }, 200));
  ASSERT_TRUE(D::Press("GetPlotReward", "BtnMultAD"));
  EXPECT_EQ(ZK_AD_Logic::instance()->_moneyValue, 300 * (multiple - 1));
  // The button's disappearance marks the ad as paid, so the coins are compared after this wait and
  // not straight after the press.
  ASSERT_TRUE(StepUntil([&] { return !D::Visible("GetPlotReward", "BtnMultAD"); }, 200));
  EXPECT_EQ(data().MoneyNumber(), coins + 300 * multiple);
  EXPECT_EQ(TextOf("GetPlotReward", "TextCoin"), "+" + std::to_string(300 * multiple));
  EXPECT_FALSE(D::Visible("GetPlotReward", "BtnMultAD"));

  ASSERT_TRUE(D::Press("GetPlotReward", "BtnClose"));
  Step(2, kDt);
  EXPECT_EQ(game().GameState(), S::GameMain);
  EXPECT_TRUE(D::Shown("Main"));
  EXPECT_TRUE(D::Shown("PlotWindow")) << "back from a plot level the window stands over the menu";
  // The level started at once, within the strip's set-up delay; the strip still sorts below.
  auto* strip = Form("GameTop")->GetComponent<Canvas>();
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->overrideSorting);
  EXPECT_EQ(strip->sortingOrder, -1);
  EXPECT_FALSE(D::Shown("GetPlotReward"));
  EXPECT_TRUE(Shown(Cell(ELevelType::Space)->_imgRewardCheck.Get()));
  // With the last stage won, the cell's progress is back at 0/6; the check mark is what shows that
  // the package was completed.
  EXPECT_EQ(Cell(ELevelType::Space)->_textProgress->text, "0/6");
}

TEST_F(PlotScreensTest, ReplayingTheLastStageOnlyOffersCloseAndPaysNothing) {
  BootWith(Plot(ELevelType::Space, 6), S::Playing);
  // Marks the package's reward as already paid. It has to be set before the win, which would
  // otherwise count as the first completion and pay 300 coins.
  Progress(ELevelType::Space)._isCashing = true;
  const int coins = data().MoneyNumber();
  Win();
  ASSERT_TRUE(D::Shown("PlotSettlementSucceed"));
  EXPECT_FALSE(D::Visible("PlotSettlementSucceed", "SliderProgress"));
  // With no bar to wait for, the close button is there right after the win, and the reward screen
  // opens on its press.
  EXPECT_TRUE(D::Visible("PlotSettlementSucceed", "BtnClose"));
  ASSERT_TRUE(D::Press("PlotSettlementSucceed", "BtnClose"));
  Step(1, kDt);
  ASSERT_TRUE(D::Shown("GetPlotReward"));
  EXPECT_TRUE(D::Visible("GetPlotReward", "TextCollected"));
  EXPECT_FALSE(D::Visible("GetPlotReward", "BtnMultAD")) << "nothing was paid, so nothing can be multiplied";
  EXPECT_EQ(data().MoneyNumber(), coins);
}

TEST_F(PlotScreensTest, ClosingAfterAMiddleStagePlaysTheNextStage) {
  BootWith(Plot(ELevelType::Space, 2), S::Playing);
  Frames(0.5f);
  EXPECT_FALSE(D::Shown("Main")) << "a plot level chosen at start plays without the menu over it";
  Win();
  ASSERT_TRUE(D::Shown("PlotSettlementSucceed"));
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextLevel"), screens::TxtFmt(59, 2));
  // The same 1.7 s that fill the bar after the last stage. Here the bar stops at 2/6 and the close
  // button appears, where the last stage would go on to its reward.
  Frames(1.7f);
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextProgress"), "2/6");
  ASSERT_TRUE(D::Visible("PlotSettlementSucceed", "BtnClose"));
  // Kept from before the switch. Comparing the label with the table alone would also pass if
  // neither had changed, so the check that the name differs from this one is needed as well.
  const std::string nameEN = TextOf("PlotSettlementSucceed", "TextPlotName");
  LanguageMgr::GetInstance()->SetLanguage(ELanguage::JA);
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextPlotName"), screens::Txt(201)) << "the shown screen follows the language";
  EXPECT_NE(TextOf("PlotSettlementSucceed", "TextPlotName"), nameEN);
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "BtnClose/Label"), screens::Txt(604));
  EXPECT_EQ(TextOf("PlotSettlementSucceed", "TextLevel"), screens::TxtFmt(59, 2));
  EXPECT_FALSE(D::Shown("GetPlotReward"));
  ASSERT_TRUE(D::Press("PlotSettlementSucceed", "BtnClose"));
  Step(2, kDt);
  EXPECT_EQ(game().GameState(), S::Playing);
  EXPECT_EQ(scene().CurLevelType(), ELevelType::Space);
  // The index counts from zero: after stage 2 it is 2, which stands for the third stage, the one
  // now being played.
  EXPECT_EQ(Progress(ELevelType::Space)._curLevelIndex, 2);
  EXPECT_FALSE(D::Shown("PlotSettlementSucceed"));
}

TEST_F(PlotScreensTest, TheLanguagePopUpStoresTheChosenLanguage) {
  BootWith({});
  // Gives the pop-up a known stored language, so that just the DE toggle is expected to be on when
  // it opens.
  data().SetLanguage(ELanguage::DE);
  UIManager* ui = UIManager::GetInstance();
  UI_Diplomats::instance()->ShowUI("SelectLanguage");
  ASSERT_TRUE(D::Shown("SelectLanguage"));
  EXPECT_EQ(ui->ShowCurrentStackUIFormsCount(), 1) << "it stacks";
  EXPECT_EQ(TextOf("SelectLanguage", "text_title"), screens::Txt(18));
  auto* form = dynamic_cast<UI_IF_Select_Language*>(Form("SelectLanguage"));
  ASSERT_EQ(form->entries().size(), 10u);
  for (const auto& e : form->entries()) EXPECT_EQ(e.toggle->isOn(), e.language == ELanguage::DE) << int(e.language);

  // The toggles are named by the number of their language: 3 is JA and 6 is DE. This one is chosen
  // and then dropped by closing, so nothing may be stored.
  ASSERT_TRUE(D::Press("SelectLanguage", "3"));
  ASSERT_TRUE(D::Press("SelectLanguage", "btn_close"));
  EXPECT_EQ(data().Language(), ELanguage::DE) << "closing keeps the stored language";
  EXPECT_EQ(ui->ShowCurrentStackUIFormsCount(), 0);

  UI_Diplomats::instance()->ShowUI("SelectLanguage");
  // The form found at the first opening is used again here. Its toggles must be set anew from the
  // stored language, or the dropped choice of 3 would still be showing.
  EXPECT_TRUE(screens::Get<Toggle>(form->gameObject(), "6")->isOn()) << "each opening shows the stored language";
  // The menu's label before the choice, compared after it to prove that the text really changed.
  const std::string storiesEN = TextOf("Main", "BtnPlot/Text");
  ASSERT_TRUE(D::Press("SelectLanguage", "3"));
  ASSERT_TRUE(D::Press("SelectLanguage", "btn_ok"));
  EXPECT_EQ(data().Language(), ELanguage::JA);
  Step(8, kDt);  // the pop-up's hide animation
  EXPECT_FALSE(D::Shown("SelectLanguage"));
  // The choice is read at once: fixed labels and the forms' own texts switch to it.
  EXPECT_EQ(LanguageMgr::GetInstance()->Language(), ELanguage::JA);
  Step(2, kDt);
  EXPECT_EQ(TextOf("Main", "BtnPlot/Text"), screens::Txt(5));
  EXPECT_NE(TextOf("Main", "BtnPlot/Text"), storiesEN);
  EXPECT_EQ(TextOf("SelectLanguage", "text_title"), screens::Txt(18));
  // Makes sure the table itself has switched; without this, the title check above would also pass
  // with both sides still in English.
  EXPECT_NE(screens::Txt(18), "Language");
}

}  // namespace
}  // namespace tiptoe::test
