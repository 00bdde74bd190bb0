// The screens on the real start-up: which forms each game state shows, the
// relay rule, and the key flows of the HUD, end-of-run screens, chest room and
// pop-ups, pressed through their child names.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/DataModule/GameDataTable.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/screens/UI_IF_ChestRoom.h"
#include "game/screens/UI_IF_Game.h"
#include "game/screens/UI_IF_GameTop.h"
#include "game/screens/UI_Item_Chest.h"
#include "tests/support/CaseFields.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;

// Drives the booted game from the outside: a test sets a game state or presses a child by name,
// steps some frames, then reads back forms, child visibility, texts and stored data. The tests
// share the game's singletons, so each one boots to the menu before it touches them. Screen size
// and device language are the exception to that order and are set ahead of the boot. The
// parameterised suites derive from the same class and repeat a layout check over several screen
// shapes.
class ScreensTest : public ScreensFixture {
 protected:
  // Enters a run by setting the state directly, with no tap on the menu, then passes two frames so
  // that the forms have changed before the caller checks them.
  void Play() {
    game().SetGameState(S::Playing);
    Step(2, GameBoot::kDefaultHeadlessDt);
  }
};

TEST_F(ScreensTest, EachStateShowsItsScreenAndTheHudStays) {
  BootToMain();
  EXPECT_TRUE(D::Shown("Main"));
  EXPECT_TRUE(D::Shown("Game"));
  EXPECT_TRUE(D::Shown("GameTop"));
  EXPECT_FALSE(D::Shown("Test"));
  // Shown asks whether a form is up, Visible whether one child of it can be seen. The HUD form is
  // already up in the menu while its GameRoot stays hidden until the run starts.
  EXPECT_FALSE(D::Visible("Game", "GameRoot"));

  // The pop-up is opened before the state change, so that its survival can be told apart from
  // Main, which must go in the same step.
  D::Press("Main", "BtnSet");
  Step(1, GameBoot::kDefaultHeadlessDt);
  ASSERT_TRUE(D::Shown("Setting"));
  Play();
  EXPECT_FALSE(D::Shown("Main"));
  EXPECT_TRUE(D::Shown("Game"));
  EXPECT_TRUE(D::Shown("Setting")) << "pop-ups survive state changes";
  EXPECT_TRUE(D::Visible("Game", "GameRoot"));
  D::Press("Setting", "BtnClose");

  game().CharacterDead();
  Step(2, GameBoot::kDefaultHeadlessDt);
  EXPECT_TRUE(D::Shown("GameRevive"));
  // The revive form comes up with its root hidden and reveals it within the next 1.1 s. The button
  // is pressed after that wait, when it can be seen.
  EXPECT_FALSE(D::Visible("GameRevive", "root"));
  Frames(1.1f);
  EXPECT_TRUE(D::Visible("GameRevive", "root"));
  ASSERT_TRUE(D::Press("GameRevive", "BtnRevive"));
  Step(2, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(game().GameState(), S::GameMain) << "retrying a main-line level returns to the menu";
  EXPECT_TRUE(D::Shown("Main"));
  EXPECT_FALSE(D::Shown("GameRevive"));
}

TEST_F(ScreensTest, APlotLevelLeftShowsThePlotWindowOverTheMenu) {
  BootToMain();
  UI_Diplomats* ui = UI_Diplomats::instance();
  EXPECT_FALSE(ui->_exitGameInPlot);
  // Leaving Playing for GameMain with a Space level selected raises the flag. No frame is stepped
  // in between, so both the flag and the return to a Normal level must happen inside the
  // SetGameState call.
  scene().SelectLevelType(ELevelType::Space);
  game().SetGameState(S::Playing);
  game().SetGameState(S::GameMain);
  EXPECT_TRUE(ui->_exitGameInPlot);
  EXPECT_EQ(scene().CurLevelType(), ELevelType::Normal);
}

TEST_F(ScreensTest, RelaysReachAFormOnlyWhileLoadedOfItsClassAndShown) {
  BootToMain();
  UI_Diplomats* ui = UI_Diplomats::instance();
  // Reach gives null for a form that was not loaded and for a loaded form of another class. The
  // third case, a loaded but hidden form, is covered through the money text below.
  EXPECT_EQ(UI_Diplomats::Reach<UI_IF_ChestRoom>("ChestRoom"), nullptr) << "never loaded";
  EXPECT_NE(UI_Diplomats::Reach<UI_IF_Game>("Game"), nullptr);
  EXPECT_EQ(UI_Diplomats::Reach<UI_IF_Game>("Main"), nullptr) << "a form of another class";

  auto* hud = Form<UI_IF_Game>("Game");
  data().SetMoneyNumber(1234);
  ui->RefreshShowMoneyText(false);
  // The counter writes a space after the digits, so 1234 reads "1234 ". With false as argument the
  // text is right at once, without a frame being stepped.
  EXPECT_EQ(hud->coinText()->text, "1234 ");

  // Deactivating the object keeps the form loaded and of the right class, so being hidden is the
  // one reason left for the relay to miss it.
  hud->gameObject()->SetActive(false);
  data().SetMoneyNumber(99);
  ui->RefreshShowMoneyText(false);
  EXPECT_EQ(hud->coinText()->text, "1234 ") << "a hidden form is not reached";
  hud->gameObject()->SetActive(true);
}

TEST_F(ScreensTest, CoinCounterCountsUpAfterAWaitAndDownAtOnce) {
  BootToMain();
  auto* hud = Form<UI_IF_Game>("Game");
  data().SetMoneyNumber(100);
  UI_Diplomats::instance()->RefreshShowMoneyText(false);
  // Adding 60 to 100 is followed through three moments: after 0.1 s the text still reads 100 in
  // the small font, after 0.5 s it is between the two values in the large font, and after 1 s it
  // rests at 160, small again.
  data().AddMoneyNumber(60, true);
  Frames(0.1f);
  EXPECT_EQ(hud->coinText()->text, "100 ");
  EXPECT_EQ(hud->coinText()->fontSize, UI_IF_Game::minfontSize);
  Frames(0.4f);
  EXPECT_EQ(hud->coinText()->fontSize, UI_IF_Game::maxfontSize);
  // stoi stops at the trailing space. The strict bounds on both sides prove that the text was
  // caught in the middle of the count.
  const int shown = std::stoi(hud->coinText()->text);
  EXPECT_GT(shown, 100);
  EXPECT_LT(shown, 160);
  Frames(0.5f);
  EXPECT_EQ(hud->coinText()->text, "160 ");
  EXPECT_EQ(hud->coinText()->fontSize, UI_IF_Game::minfontSize);

  // Two frames are 0.05 s, less than the 0.1 s after which the rise above had not begun. A text
  // that has already left 160 therefore shows that a fall skips the wait.
  data().SetMoneyNumber(40);
  hud->RefreshMoneyNum(true);
  Step(2, GameBoot::kDefaultHeadlessDt);
  EXPECT_NE(hud->coinText()->text, "160 ") << "a fall counts without the wait";
}

TEST_F(ScreensTest, KeySlotsShowTheKeysHeld) {
  BootToMain();
  // Slots are numbered from zero: two cards light Key0 and Key1 and leave Key2 dark.
  data().SetCardNumber(2);
  Play();
  UI_Diplomats::instance()->CB_KeyNumberChanged();
  EXPECT_TRUE(D::Visible("Game", "Key0"));
  EXPECT_TRUE(D::Visible("Game", "Key1"));
  EXPECT_FALSE(D::Visible("Game", "Key2"));
  // The stored level index starts at zero and the label is one higher, so index 0 is shown as
  // level 1. The expected string is built from the same text row instead of being written out.
  EXPECT_EQ(TextOf("Game", "TextLevelNum"), screens::TxtFmt(16, scene()._archiveInfo._curLevelIndex + 1));
}

TEST_F(ScreensTest, ChapterStripHasOneCellPerLevelAndTurnsIntoTheLevelNumber) {
  BootToMain();
  auto* top = Form<UI_IF_GameTop>("GameTop");
  EXPECT_EQ(static_cast<int>(top->cells().size()), scene().GetCurChapterData()._levelNumber);
  EXPECT_TRUE(D::Visible("GameTop", "LevelsParent"));
  Play();
  // The strip is not swapped for the number at once; 0.6 s gives the change time to finish.
  Frames(0.6f);
  EXPECT_FALSE(D::Visible("GameTop", "LevelsParent"));
  EXPECT_TRUE(D::Visible("GameTop", "TextLevelNum"));
}

TEST_F(ScreensTest, ShowTipsFillsTheTipsPopUp) {
  BootToMain();
  UI_Diplomats::instance()->ShowTips("Title", "Some words");
  ASSERT_TRUE(D::Shown("Tips"));
  EXPECT_EQ(TextOf("Tips", "TextTittle"), "Title");
  EXPECT_EQ(TextOf("Tips", "TextTips"), "Some words");
  EXPECT_TRUE(D::Press("Tips", "BtnOK"));
  Step(8, GameBoot::kDefaultHeadlessDt);  // the pop-up's hide animation
  EXPECT_FALSE(D::Shown("Tips"));
}

TEST_F(ScreensTest, SettingsShowAndStoreTheSwitches) {
  BootToMain();
  // The switch is stored as off before the form opens, so the toggle has to take its position from
  // the data. The press must then turn both the toggle and the stored value.
  data().SetBGMAudioOn(false);
  UI_Diplomats::instance()->ShowUI("Setting");
  auto* sound = screens::Get<Toggle>(UIManager::GetInstance()->GetUI("Setting")->gameObject(), "ToggleSound");
  ASSERT_NE(sound, nullptr);
  EXPECT_FALSE(sound->isOn());
  D::Press("Setting", "ToggleSound");
  EXPECT_TRUE(sound->isOn());
  EXPECT_TRUE(data().BGMAudioOn());
}

TEST_F(ScreensTest, WinShowsCoinsAndClosingReturnsToTheMenu) {
  BootToMain();
  Play();
  // The win is set as a state, so no level has to be played. The form appears within two frames
  // but holds its buttons back, which is why the close press comes after 2 s.
  game().SetGameState(S::SettlementSucceed);
  Step(2, GameBoot::kDefaultHeadlessDt);
  ASSERT_TRUE(D::Shown("SettlementSucceed"));
  EXPECT_FALSE(D::Visible("SettlementSucceed", "BtnRoot"));
  Frames(2.f);
  EXPECT_TRUE(D::Visible("SettlementSucceed", "BtnRoot"));
  ASSERT_TRUE(D::Press("SettlementSucceed", "BtnClose"));
  Step(2, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(game().GameState(), S::GameMain);
  EXPECT_TRUE(D::Shown("Main"));
}

// Width and height are pixels, page is the expected size in canvas units. The chest room cases
// leave page empty because their test does not read it.
struct ScreenShape {
  int width, height;
  Vec2 page;  // the whole 1080 x 1920 reference fits; the canvas grows the way the screen has room
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScreenShape. Without it a failing case would be printed as raw bytes.
void PrintTo(const ScreenShape& c, std::ostream* os) {
  CaseFields(os).Field("width", c.width).Field("height", c.height).Field("page", c.page);
}
// Gives names such as 600x800. GoogleTest needs them unique within the suite and free of spaces
// and punctuation.
std::string ScreenShapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class MenuOnScreen : public ScreensTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(MenuOnScreen, ThePageCoversTheScreenInCanvasUnits) {
  const ScreenShape c = GetParam();
  // The size is set before the boot, so the forms are laid out for this shape from the start.
  Screen::Set(c.width, c.height, 0);
  BootToMain();
  auto* page = screens::Get<RectTransform>(Form<BaseUIForm>("Main")->gameObject(), "PageHome");
  ASSERT_NE(page, nullptr);
  EXPECT_NEAR(page->rect().width, c.page.x, 0.5f);
  EXPECT_NEAR(page->rect().height, c.page.y, 0.5f);
}

// The canvas scale is the smaller of width/1080 and height/1920. For 600 x 800 that is 800/1920,
// about 0.417, so the page is 600/0.417 = 1440 wide and 1920 high. For 540 x 540 it is 0.28125,
// which gives 1920 both ways.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuOnScreen,
                         ::testing::Values(ScreenShape{540, 960, {1080, 1920}}, ScreenShape{600, 800, {1440, 1920}},
                                           ScreenShape{1080, 2340, {1080, 2340}}, ScreenShape{540, 540, {1920, 1920}}),
                         ScreenShapeName);

class ChestRoomOnScreen : public ScreensTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(ChestRoomOnScreen, TheChestsStayBetweenTheBestPrizeAndTheKeyBar) {
  Screen::Set(GetParam().width, GetParam().height, 0);
  BootToMain();
  data().SetCardNumber(3);
  UI_Diplomats::instance()->ShowUI("ChestRoom");
  Step(2, GameBoot::kDefaultHeadlessDt);
  GameObject* room = Form<BaseUIForm>("ChestRoom")->gameObject();
  // Corner 0 is at the bottom and corner 2 diagonally opposite at the top, with y growing upwards.
  // "Below" therefore compares the top of the lower item with the bottom of the upper one.
  auto corners = [&](const char* name, Vec2 c[4]) { screens::Get<RectTransform>(room, name)->GetScreenCorners(c); };
  Vec2 best[4], keys[4], first[4], last[4];
  corners("Best", best);
  corners("ImgKeyBG", keys);
  corners("Chest0", first);
  corners("Chest8", last);
  EXPECT_LE(first[2].y, best[0].y) << "the top row stays below the best-prize panel";
  EXPECT_GE(last[0].y, keys[2].y) << "the bottom row stays above the key bar";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChestRoomOnScreen,
                         ::testing::Values(ScreenShape{1080, 1920, {}}, ScreenShape{600, 800, {}}, ScreenShape{768, 1024, {}}),
                         ScreenShapeName);

TEST_F(ScreensTest, ChestRoomOffersKeysAfterTheThirdChest) {
  BootToMain();
  data().SetCardNumber(3);
  UI_Diplomats::instance()->ShowUI("ChestRoom");
  Step(2, GameBoot::kDefaultHeadlessDt);
  auto* room = Form<UI_IF_ChestRoom>("ChestRoom");
  ASSERT_EQ(room->chests().size(), 9u);
  EXPECT_TRUE(D::Visible("ChestRoom", "ImgKeyBG"));
  auto* best = screens::Get<Image>(room->gameObject(), "ImgBestIcon");
  ASSERT_NE(best, nullptr);
  EXPECT_NE(best->texture(), nullptr) << "the best prize shows a picture, not a blank plate";
  GameObject* keyRoot = screens::Find(room->gameObject(), "KeyRoot");
  // Counts the children of KeyRoot whose On picture is shown; each bool adds 0 or 1.
  auto litKeys = [&] {
    int lit = 0;
    for (int i = 0; i < keyRoot->transform()->childCount(); ++i)
      lit += screens::Shown(screens::Find(keyRoot->transform()->GetChild(i)->gameObject(), "On"));
    return lit;
  };
  Frames(0.3f);
  EXPECT_EQ(litKeys(), 3);
  auto fxShown = [&](int i) { return screens::Shown(screens::Find(room->chests()[i]->gameObject(), "FX")); };
  EXPECT_FALSE(fxShown(0));
  // ClickChest is called directly, not through a button press, so the refused fourth chest tests
  // the method's own key check. Three clicks take the cards from 3 to 0.
  for (int i = 0; i < 3; ++i) room->chests()[i]->ClickChest();
  EXPECT_TRUE(fxShown(0)) << "an opened chest lights up behind its prize";
  EXPECT_FALSE(fxShown(3));
  EXPECT_EQ(data().CardNumber(), 0);
  EXPECT_EQ(room->OpenedCount(), 3);
  room->chests()[3]->ClickChest();
  EXPECT_EQ(room->OpenedCount(), 3) << "no key, no chest";
  Frames(0.2f);
  EXPECT_EQ(litKeys(), 0) << "spent keys go dim";
  // The offer is staged: absent 0.2 s after the clicks, present at 0.4 s. BtnClose stays away
  // while chests are left.
  EXPECT_FALSE(D::Visible("ChestRoom", "BtnAddKey"));
  Frames(0.2f);
  EXPECT_TRUE(D::Visible("ChestRoom", "BtnAddKey"));
  EXPECT_TRUE(D::Visible("ChestRoom", "BtnNoThanks"));
  EXPECT_FALSE(D::Visible("ChestRoom", "BtnClose"));

  // Chest 3 finds no card and gets three, spent on chests 3 to 5; chest 6 finds none again and the
  // refill covers 6 to 8. That opens all nine.
  for (int i = 3; i < 9; ++i) {
    if (data().CardNumber() == 0) data().SetCardNumber(3);  // as the key ad pays
    room->chests()[i]->ClickChest();
  }
  EXPECT_EQ(room->OpenedCount(), 9);
  EXPECT_TRUE(D::Visible("ChestRoom", "BtnClose"));
  EXPECT_TRUE(D::Visible("ChestRoom", "EffectStar"));
  // The midpoint of two opposite corners is the centre wherever the pivot lies, so star and chest
  // can be compared directly.
  auto centre = [](GameObject* go) {
    Vec2 c[4];
    go->GetComponent<RectTransform>()->GetScreenCorners(c);
    return (c[0] + c[2]) * 0.5f;
  };
  Step(1, GameBoot::kDefaultHeadlessDt);
  const Vec2 star = centre(screens::Find(room->gameObject(), "EffectStar"));
  const Vec2 last = centre(room->chests()[8]->gameObject());
  EXPECT_NEAR(star.x, last.x, 0.5f) << "the star stands on the last chest opened";
  EXPECT_NEAR(star.y, last.y, 0.5f);
  ASSERT_TRUE(D::Press("ChestRoom", "BtnClose"));
  Step(2, GameBoot::kDefaultHeadlessDt);
  EXPECT_EQ(game().GameState(), S::GameMain);
}

TEST_F(ScreensTest, FixedLabelsReadTheDisplayLanguage) {
  Platform::SetDeviceLanguage(SystemLanguage::Korean);
  BootToMain();
  UI_Diplomats::instance()->ShowUI("Setting");
  Step(2, GameBoot::kDefaultHeadlessDt);
  struct Row {
    const char* form;
    const char* child;
    int id;
  };
  // Comparing with Txt alone would also pass if both sides fell back to English. The second check,
  // against the EN column, rules that out.
  for (const Row& r : {Row{"Main", "BtnSkin/Text", 2}, Row{"Main", "TapHint", 1}, Row{"Setting", "Title", 6},
                       Row{"Setting", "ToggleSoundTitle", 7}, Row{"Setting", "BtnPrivacyPolicy/Label", 10}}) {
    SCOPED_TRACE(r.child);
    EXPECT_EQ(TextOf(r.form, r.child), screens::Txt(r.id));
    EXPECT_NE(TextOf(r.form, r.child), GameDataTable::GetTableTextData(r.id)->EN);
  }
}

}  // namespace
}  // namespace tiptoe::test
