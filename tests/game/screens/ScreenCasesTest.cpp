// Screen behaviours the other screen tests leave open, on the real start-up:
// every form's stacking settings and path, the screens each game state leaves
// up, the HUD's skill buttons and chapter strip, the success screen's full
// skin bar, the guide and settings pop-ups, and where the chest room's star lands.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/ZK_AudioPlayback.h"
#include "game/audio/ZK_GameData.h"
#include "game/audio/ZK_Sound.h"
#include "game/core/ZK_Game.h"
#include "game/items/ESkillType.h"
#include "game/items/ZK_SkillBase.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_ResourcePool.h"
#include "game/progression/ZK_RewardSystem.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/screens/UI_IF_ChestRoom.h"
#include "game/screens/UI_IF_Game.h"
#include "game/screens/UI_IF_GameTop.h"
#include "game/screens/UI_IF_SettlementSucceed.h"
#include "game/screens/UI_Item_Chest.h"
#include "tests/support/CaseFields.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;
constexpr float kDt = GameBoot::kDefaultHeadlessDt;

class ScreenCasesTest : public ScreensFixture {
 protected:
  // Changes the state and lets two frames pass, so that the screens have reacted before the caller
  // looks at them.
  void Enter(S state) {
    game().SetGameState(state);
    Step(2, kDt);
  }
  // The path is looked up below the form's own object, so the form must be loaded already.
  static Animator* AnimOf(const std::string& form, const std::string& path) {
    return screens::Get<Animator>(Form(form)->gameObject(), path);
  }
};

// ------------------------------------------------------------ form catalogue

struct CatalogueRow {
  // The registry name, used both as the key of the path table and to show, find and close the
  // form.
  const char* name;
  // What the loaded form must answer from TypeName, which tells a wrong class behind the right
  // name.
  const char* formClass;
  UIFormType kind;
  UIFormShowMode mode;
  UIFormLucenyType mask;
};
// Short names keep each catalogue row on one line.
constexpr auto N = UIFormType::Normal, F = UIFormType::Fixed, P = UIFormType::PopUp;
constexpr auto Opaque = UIFormLucenyType::ImPenetrable, Clear = UIFormLucenyType::Lucency;
constexpr auto Plain = UIFormShowMode::Normal;
// The state tests below also walk this table to find the Normal forms on show, so a Normal form
// left out of it would go unnoticed there too.
const CatalogueRow kCatalogue[] = {
    {"Test", "ui_test", N, Plain, Opaque},
    {"Main", "UI_IF_Main", N, Plain, Opaque},
    {"Game", "UI_IF_Game", F, Plain, Opaque},
    {"GameTop", "UI_IF_GameTop", F, Plain, Opaque},
    {"PlotWindow", "UI_IF_PlotWindow", N, Plain, Opaque},
    {"GameRevive", "UI_IF_GameRevive", N, Plain, Opaque},
    {"Settlement", "UI_IF_Settlement", N, Plain, Clear},
    {"SettlementSucceed", "UI_IF_SettlementSucceed", N, Plain, Clear},
    {"PlotSettlementSucceed", "UI_IF_PlotSettlementSucceed", N, Plain, Clear},
    {"GetTrailing", "UI_IF_GetTrailing", N, Plain, Clear},
    {"GetPlotReward", "UI_IF_GetPlotReward", N, Plain, Clear},
    {"GetDiscountSkin", "UI_IF_GetDiscountSkin", N, Plain, Clear},
    {"GetSpecialSkin", "UI_IF_GetSpecialSkin", N, Plain, Clear},
    {"SelectSkin", "UI_IF_SelectSkin", N, Plain, Opaque},
    {"GetItem", "UI_IF_GetItem", N, Plain, Opaque},
    {"ChestRoom", "UI_IF_ChestRoom", N, Plain, Clear},
    {"SignInAndTask", "UI_IF_SignInAndTask", N, Plain, Opaque},
    {"Setting", "UI_IF_Setting", P, Plain, Opaque},
    {"Guide", "UI_IF_Guide", P, Plain, Opaque},
    {"Tips", "UI_IF_Tips", P, Plain, Opaque},
    {"SelectLanguage", "UI_IF_Select_Language", P, UIFormShowMode::ReverseChange, Opaque},
    {"RateUs", "UI_IF_RateUs", P, Plain, Opaque},
    {"OffLine", "UI_IF_OffLine", P, Plain, Opaque},
};

TEST_F(ScreenCasesTest, EveryRegistryNameLoadsItsFormWithItsStackingSettings) {
  BootOnScreens({});
  UIManager* ui = UIManager::GetInstance();
  for (const CatalogueRow& row : kCatalogue) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(ui->formsPaths().count(row.name)) << "missing from the path table";
    // Forms the start-up has loaded are checked as they stand. The others are shown first and
    // closed again at the end of the round, so that they do not pile up over the following rows.
    const bool wasLoaded = ui->GetUI(row.name) != nullptr;
    if (!wasLoaded) UI_Diplomats::instance()->ShowUI(row.name);
    BaseUIForm* form = ui->GetUI(row.name);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TypeName(), row.formClass);
    const UIType& type = form->CurrentUIType();
    EXPECT_EQ(type.UIForms_Type, row.kind);
    EXPECT_EQ(type.UIForms_ShowMode, row.mode);
    EXPECT_EQ(type.UIForm_LucencyType, row.mask);
    EXPECT_FALSE(type.IsClearStack);
    if (!wasLoaded) UI_Diplomats::instance()->CloseUI(row.name);
  }
  EXPECT_EQ(ui->GetUI("SelectLevel"), nullptr) << "the state without a form";
}

// ------------------------------------------------------------ state reactions

enum class Setup { MainLine, Plot, PlotTrailOnTrial };
// One way into a state: the kind of level being played, the state entered from it, and the forms
// that must be up afterwards.
struct StateCase {
  const char* name;
  Setup setup;
  S state;
  // Compared as a whole set, so an extra form left open fails the case just as a missing one does.
  // Fixed and pop-up forms do not belong here.
  std::set<std::string> normalForms;  // the Normal forms shown afterwards
};
// Found by googletest through its name and signature, and used to print the case readably when it
// fails.
void PrintTo(const StateCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("setup", c.setup)
      .Field("state", GameStateName(c.state))
      .Field("normalForms", c.normalForms);
}

class StateScreens : public ScreenCasesTest, public ::testing::WithParamInterface<StateCase> {};

// Goes through Playing first in every case, because what a state shows depends on the level it is
// entered from, then compares the Normal forms on show with the expected set.
TEST_P(StateScreens, EachStateLeavesItsScreensUpAndTheHudReachable) {
  const StateCase& c = GetParam();
  BootOnScreens({});
  // Both plot setups play a Space level; the type has to be chosen before play starts.
  if (c.setup != Setup::MainLine) scene().SelectLevelType(ELevelType::Space);
  Enter(S::Playing);
  if (c.setup == Setup::PlotTrailOnTrial) {
    ZK_TrailingSystem::instance()->TryOutTrailing();
    // An ID of -1 means that no trail is on trial, in which case the win would lead to the
    // ordinary plot screen instead of the trail offer.
    ASSERT_NE(ZK_TrailingSystem::instance()->GetTryingOutTrailingID(), -1);
  }
  Enter(c.state);
  std::set<std::string> shown;
  // Game and GameTop are of the Fixed kind and so are left out of the set; they are checked on
  // their own below.
  for (const CatalogueRow& row : kCatalogue)
    if (row.kind == UIFormType::Normal && D::Shown(row.name)) shown.insert(row.name);
  EXPECT_EQ(shown, c.normalForms);
  EXPECT_TRUE(D::Shown("Game"));
  EXPECT_TRUE(D::Shown("GameTop"));

  // The HUD stays shown in every state, so the coin relay always reaches it.
  data().SetMoneyNumber(4321);
  // With false the new amount is written at once rather than counted up, so no frame has to pass
  // before the text is read. The label ends in a space.
  UI_Diplomats::instance()->RefreshShowMoneyText(false);
  EXPECT_EQ(TextOf("Game", "TextCion"), "4321 ");
}

// The three wins differ only in their setup: a main-line level leads to SettlementSucceed, a plot
// level to PlotSettlementSucceed, and a plot level with a trail on trial to GetTrailing. The names
// become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    States, StateScreens,
    ::testing::Values(StateCase{"BackFromMainLine", Setup::MainLine, S::GameMain, {"Main"}},
                      StateCase{"BackFromPlot", Setup::Plot, S::GameMain, {"Main", "PlotWindow"}},
                      StateCase{"Caught", Setup::MainLine, S::Revive, {"GameRevive"}},
                      StateCase{"Failed", Setup::MainLine, S::Settlement, {"Settlement"}},
                      StateCase{"MainLineWon", Setup::MainLine, S::SettlementSucceed, {"SettlementSucceed"}},
                      StateCase{"PlotWon", Setup::Plot, S::SettlementSucceed, {"PlotSettlementSucceed"}},
                      StateCase{"PlotWonTryingATrail", Setup::PlotTrailOnTrial, S::SettlementSucceed, {"GetTrailing"}},
                      StateCase{"Paused", Setup::MainLine, S::Pause, {}},
                      StateCase{"Passing", Setup::MainLine, S::GamePassing, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ HUD

TEST_F(ScreenCasesTest, AnImmediateCoinRefreshCutsARunningCountShort) {
  BootOnScreens({});
  auto* hud = dynamic_cast<UI_IF_Game*>(Form("Game"));
  data().SetMoneyNumber(100);
  UI_Diplomats::instance()->RefreshShowMoneyText(false);
  // Starts a count from 100 towards 600. After 0.45 s the font is at its largest and the text has
  // not reached 600, which proves that the refresh below really interrupts something.
  data().AddMoneyNumber(500, true);
  Frames(0.45f);
  ASSERT_EQ(hud->coinText()->fontSize, UI_IF_Game::maxfontSize) << "the count is running";
  ASSERT_NE(hud->coinText()->text, "600 ");
  // 650 differs from the count's own goal of 600, so a count that went on running would show in
  // the text.
  data().SetMoneyNumber(650);
  UI_Diplomats::instance()->RefreshShowMoneyText(false);
  EXPECT_EQ(hud->coinText()->text, "650 ");
  EXPECT_EQ(hud->coinText()->fontSize, UI_IF_Game::minfontSize);
  // Long enough for a count that was not cancelled to write over the text again.
  Frames(0.5f);
  EXPECT_EQ(hud->coinText()->text, "650 ") << "the old count does not come back";
}

TEST_F(ScreenCasesTest, ACoolingSkillShowsWholeSecondsLeftAndItsMaskFill) {
  // At level 15 the gun is already unlocked, one level after its guide at level 14.
  BootOnScreens(Level(15));
  ZK_SkillBase* gun = ZK_SkillSystem::instance()->GetSkill(ESkillType::Gun);
  ASSERT_TRUE(gun && gun->_isUnlock);
  Enter(S::Playing);
  ASSERT_TRUE(D::Visible("Game", "BtnGun"));
  gun->SetSkillState(ESkillState::CoolDown);
  // Written after the state change, so that 75.9 is the value the next frame reads. The label
  // drops the fraction: 75.9 becomes 75 whole seconds, shown as 1m15s.
  gun->Record()._coolDown = 75.9f;
  Step(1, kDt);
  EXPECT_EQ(TextOf("Game", "TextGunTimer"), "1m15s");
  EXPECT_TRUE(D::Visible("Game", "ImgGunMask"));
  // The fill is the share of the full cool-down still left, here 75.9 divided by _curParam; the
  // tolerance makes room for the time that passed in the single step.
  EXPECT_NEAR(screens::Get<Image>(Form("Game")->gameObject(), "ImgGunMask")->fillAmount, 75.9f / gun->_curParam, 0.01f);
  EXPECT_FALSE(D::Press("Game", "BtnGun")) << "not while cooling down";

  // Ends the cool-down by hand instead of waiting for it. The HUD notices the change on the next
  // step, hides the mask and plays the pulse.
  gun->ClearCoolDown();
  gun->SetSkillState(ESkillState::Usable);
  Step(1, kDt);
  EXPECT_FALSE(D::Visible("Game", "ImgGunMask"));
  EXPECT_TRUE(AnimOf("Game", "IconGun")->GetCurrentStateInfo().IsName("ItemBtnScaleCD")) << "the end of a cool-down pulses";
}

TEST_F(ScreenCasesTest, APlotPackageAllowsOnlyItsOwnSkills) {
  // The Kill package lets the gun in and keeps the potion and the reducer out.
  GameBootOptions options = Plot(ELevelType::Kill, 1);
  // High enough for all three skills to be unlocked, as asserted below, so that a lock on a button
  // can only come from the package and not from progress.
  options.level = 45;
  options.screens = true;
  Boot(options);
  // Before the start options apply: the package's floors are not shipped yet, and any floor carries the HUD.
  ASSERT_TRUE(StepUntilState(S::GameMain, 200));
  // Must be done between the two waits: the package table is reached through the scene once the
  // menu is up, and the floor is built from this entry on the way to Playing.
  scene()._plotPackageDic.at(ELevelType::Kill)._levelInfoList[0]._levelPrefab = "Level/Formal/guide1";
  ASSERT_TRUE(StepUntilState(S::Playing, 200));
  Step(3, kDt);
  for (ESkillType t : {ESkillType::Gun, ESkillType::Reducer, ESkillType::Potion})
    ASSERT_TRUE(ZK_SkillSystem::instance()->GetSkill(t)->_isUnlock);
  // A skill that is kept out stays visible, but with its lock shown and its button not
  // interactable.
  struct Row {
    const char *button, *lock;
    bool allowed;
  };
  for (const Row& r : {Row{"BtnGun", "ImgGunLock", true}, Row{"BtnReducer", "ImgReducerLock", false},
                       Row{"BtnPotion", "ImgPotionLock", false}}) {
    SCOPED_TRACE(r.button);
    EXPECT_TRUE(D::Visible("Game", r.button));
    EXPECT_EQ(D::Visible("Game", r.lock), !r.allowed);
    EXPECT_EQ(screens::Get<Button>(Form("Game")->gameObject(), r.button)->interactable(), r.allowed);
  }
  // Press goes through the button's own state, so it succeeds for the gun and reports false for
  // the locked potion.
  ASSERT_TRUE(D::Press("Game", "BtnGun"));
  EXPECT_FALSE(D::Press("Game", "BtnPotion"));
}

TEST_F(ScreenCasesTest, TheStripOfAChapterWithAGuideAndABossHasLongCellsAtBoth) {
  // Level 22 lies in the chapter that runs from 21F to 30F, so the third cell stands for level 23
  // and the tenth for level 30.
  BootOnScreens(Level(22));  // chapter 3: ten levels, the shoe's guide third, a boss at the end
  const SChapterInfo& chapter = scene().GetCurChapterData();
  ASSERT_EQ(chapter._levelNumber, 10);
  ASSERT_EQ(chapter._guideIndex, 3);
  ASSERT_EQ(chapter._skillType, static_cast<int>(ESkillType::Shoe));
  auto* top = dynamic_cast<UI_IF_GameTop*>(Form("GameTop"));
  ASSERT_EQ(top->cells().size(), 10u);
  GameObject* root = screens::Find(top->gameObject(), "LevelsRoot");
  const float W = root->GetComponent<RectTransform>()->sizeDelta.x;
  const float s = root->GetComponent<HorizontalLayoutGroup>()->spacing;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i + 1);
    GameObject* cell = top->cells()[i].Get();
    GameObject* guide = screens::Find(cell, "Item_LevelGuide");
    GameObject* end = screens::Find(cell, "Item_LevelEnd");
    // Long cells are told apart by having an Item_LevelGuide child at all. Both kinds of long cell
    // carry it, and only the one at the guide level shows it.
    const bool isLong = guide != nullptr;
    EXPECT_EQ(isLong, i + 1 == 3 || i + 1 == 10);
    // For an ordinary cell guide is null, and Shown has to answer false for it.
    EXPECT_EQ(screens::Shown(guide), i + 1 == 3);
    EXPECT_EQ(screens::Shown(end), i + 1 == 10);
    // Ten cells share the strip's width less the nine gaps between them. With a width of 1000 and
    // a spacing of 10, for example, each would be (1000 - 90) / 10 = 91 wide, long cells included.
    EXPECT_NEAR(cell->GetComponent<RectTransform>()->sizeDelta.x, (W - s * 9) / 10, 0.01f);
  }
  // Index 2 is the third cell, the one at the chapter's guide index.
  auto* icon = screens::Get<Image>(top->cells()[2].Get(), "Item_LevelGuide/Image");
  EXPECT_EQ(icon->texture(), ZK_RewardSystem::instance()->_iconShoe.get());
  EXPECT_EQ(TextOf("GameTop", "TextLevelBegin"), "21F");
  EXPECT_EQ(TextOf("GameTop", "TextLevelEnd"), "30F");
}

// ------------------------------------------------------------ success screen

TEST_F(ScreenCasesTest, AWinThatFillsTheSkinBarAnimatesItThenOffersTheSkin) {
  BootOnScreens({});
  // 0.75 stored plus 0.25 for the win gives exactly 1, the amount at which a skin is dropped. Both
  // have to be set before the win is entered.
  ZK_CoreData::_globalData.AddSkinProgress = 0.25f;
  ZK_SkinSystem* skins = ZK_SkinSystem::instance();
  skins->_archiveInfo._SkinProgress = 0.75f;
  Enter(S::Playing);
  Enter(S::SettlementSucceed);
  ASSERT_TRUE(D::Shown("SettlementSucceed"));
  auto* bar = dynamic_cast<UI_IF_SettlementSucceed*>(Form("SettlementSucceed"))->progress();
  // The bar opens at the progress from before the win and only then moves.
  EXPECT_FLOAT_EQ(bar->value(), 0.75f);
  EXPECT_EQ(TextOf("SettlementSucceed", "TextProgress"), "75%");

  // Halfway through the fill an even rise from 0.75 to 1 would stand at 0.875, inside the bounds
  // below. They are wide enough to allow for the frames spent on entering the state.
  Frames(1.3f);  // 0.3 s into the 0.6 s fill
  EXPECT_GT(bar->value(), 0.8f);
  EXPECT_LT(bar->value(), 0.95f);
  // The label cuts the percentage down and does not round it: 0.879 would read 87%.
  EXPECT_EQ(TextOf("SettlementSucceed", "TextProgress"), std::to_string(static_cast<int>(bar->value() * 100)) + "%");
  // Now about 1.7 s in, past the end of the fill at about 1.6 s.
  Frames(0.4f);
  EXPECT_FLOAT_EQ(bar->value(), 1.f);
  EXPECT_EQ(TextOf("SettlementSucceed", "TextProgress"), "100%");
  EXPECT_TRUE(AnimOf("SettlementSucceed", "SliderProgress")->GetCurrentStateInfo().IsName("ProgressFull"));
  ASSERT_NE(skins->_curDropSkinInfo, nullptr);

  // This brings the time to about 2.8 s, just short of the 2.9 s at which the full bar has stood
  // for 1.3 s. The 0.3 s after the checks carry it past that point.
  Frames(1.1f);  // the full bar stands for 1.3 s
  EXPECT_TRUE(D::Shown("SettlementSucceed"));
  EXPECT_FALSE(D::Visible("SettlementSucceed", "BtnRoot")) << "no close row on the way to the offer";
  Frames(0.3f);
  EXPECT_FALSE(D::Shown("SettlementSucceed"));
  // Which skin drops is not fixed by the test, so the expected offer is worked out from the unlock
  // type of the dropped skin.
  const bool special = skins->_curDropSkinInfo->_unlockType == EUnlockType::SpecialUnlock;
  EXPECT_TRUE(D::Shown(special ? "GetSpecialSkin" : "GetDiscountSkin"));
  // The full bar has been used up by the offer, so progress starts again from nothing.
  EXPECT_EQ(skins->GetSkinProgress(), 0.f);
  EXPECT_EQ(game().GameState(), S::SettlementSucceed) << "the offer decides where to go next";
}

// ------------------------------------------------------------ chest room

TEST_F(ScreenCasesTest, TheStarStandsOnTheNinthChestOpenedWhereverItIs) {
  BootOnScreens({});
  data().SetCardNumber(3);
  UI_Diplomats::instance()->ShowUI("ChestRoom");
  Step(2, kDt);
  auto* room = dynamic_cast<UI_IF_ChestRoom*>(Form("ChestRoom"));
  ASSERT_EQ(room->chests().size(), 9u);
  // The order matters: opened first to last, the ninth chest would also be the last cell, and a
  // star fixed to that cell would pass unnoticed.
  for (int i = 8; i >= 0; --i) {  // last to first, so the ninth opened is the first cell
    // Three cards do not last for nine chests, so they are topped up whenever they run out.
    if (data().CardNumber() == 0) data().SetCardNumber(3);
    room->chests()[i]->ClickChest();
    // The star must stay hidden through the first eight chests and appear only with the ninth.
    if (i > 0) {
      EXPECT_FALSE(D::Visible("ChestRoom", "EffectStar"));
    }
  }
  ASSERT_TRUE(D::Visible("ChestRoom", "EffectStar"));
  Step(1, kDt);  // where it is drawn, after a frame
  // The middle of a rectangle is halfway between two opposite corners, here 0 and 2. Screen
  // corners allow two objects with different parents to be compared.
  auto centre = [](GameObject* go) {
    Vec2 c[4];
    go->GetComponent<RectTransform>()->GetScreenCorners(c);
    return (c[0] + c[2]) * 0.5f;
  };
  EXPECT_LT(glm::length(centre(Child("ChestRoom", "EffectStar")) - centre(room->chests()[0]->gameObject())), 1.f);
}

// The clip of every looping sound heard now, music and effects alike.
std::vector<const AudioClip*> LoopsHeard() {
  std::vector<const AudioClip*> clips;
  // Only sounds below the playback object are found. A loop counts as heard only while its source
  // is playing, so a paused or stopped one is left out.
  for (ZK_Sound* s : ZK_AudioPlayback::instance()->gameObject()->GetComponentsInChildren<ZK_Sound>())
    if (s->_isLoop && s->_source && s->_source->isPlaying()) clips.push_back(s->_clip.get());
  return clips;
}

TEST_F(ScreenCasesTest, TheChestRoomsTuneReplacesTheMusicOnlyWhileTheRoomIsOpen) {
  BootOnScreens({});
  // Borrows a pooled sound only to learn which clip belongs to the type, and gives it back at once
  // so that it does not count as a loop. The pointer is kept for comparison only.
  auto clipOf = [](EAudioType type) {
    ZK_Sound* sound = ZK_ResourcePool::instance()->TakeObject<ZK_Sound>(ZK_GameData::instance()->GetAudioClip(type));
    const AudioClip* clip = sound->_clip.get();
    sound->Resource_Destory();
    return clip;
  };
  // Lists of one clip each, so that comparing them with LoopsHeard also proves that nothing else
  // is looping.
  const std::vector<const AudioClip*> main{clipOf(EAudioType::BGM)}, gift{clipOf(EAudioType::OpenGift)};
  ASSERT_NE(main, gift);
  ASSERT_EQ(LoopsHeard(), main);
  // The second visit shows that the swap can be repeated and that the first one left no loop
  // behind.
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    Enter(S::SettlementSucceed);  // the room follows a won level
    data().SetCardNumber(3);
    game().CheckChestRoom();
    Step(3, kDt);
    ASSERT_TRUE(D::Shown("ChestRoom"));
    EXPECT_EQ(LoopsHeard(), gift) << "the room's tune alone, in the music's place";
    data().SetCardNumber(0);  // spent: the room offers its way out
    // The room is told of the new card number by a direct call, which lets it bring up the way
    // out; the button is pressed only after 0.4 s.
    Form<UI_IF_ChestRoom>("ChestRoom")->CB_KeyNumberChanged();
    Frames(0.4f);
    ASSERT_TRUE(D::Press("ChestRoom", "BtnNoThanks"));
    Step(3, kDt);
    EXPECT_FALSE(D::Shown("ChestRoom"));
    EXPECT_EQ(LoopsHeard(), main) << "the main music alone once the room is closed";
  }
  data().SetCardNumber(3);
  game().CheckChestRoom();
  Step(3, kDt);
  // No frame is stepped before the check, so the switch has to silence the running tune
  // immediately.
  data().SetBGMAudioOn(false);
  EXPECT_TRUE(LoopsHeard().empty()) << "the music switch silences the room's tune";
}

// ------------------------------------------------------------ pop-ups

TEST_F(ScreenCasesTest, SettingsShowTheStoredSwitchAndAnimateItsChange) {
  BootOnScreens({});
  // The two switches are stored with opposite values, so reading one in place of the other would
  // show. They are set before the form opens, because that is when it picks up their resting
  // state.
  data().SetBGMAudioOn(false);
  data().SetIsVibrate(true);
  ASSERT_TRUE(D::Press("Main", "BtnSet"));
  auto* sound = screens::Get<Toggle>(Form("Setting")->gameObject(), "ToggleSound");
  EXPECT_FALSE(sound->isOn());
  EXPECT_TRUE(AnimOf("Setting", "ToggleSound")->GetCurrentStateInfo().IsName("ToggleSet_Off"));
  EXPECT_TRUE(AnimOf("Setting", "ToggleVibration")->GetCurrentStateInfo().IsName("ToggleSet_On"));
  // The press both stores the new value and starts the turning-on animation, which is a different
  // state from the resting ToggleSet_On that a form opened with the switch on would show.
  ASSERT_TRUE(D::Press("Setting", "ToggleSound"));
  EXPECT_TRUE(data().BGMAudioOn());
  EXPECT_TRUE(AnimOf("Setting", "ToggleSound")->GetCurrentStateInfo().IsName("ToggleSet_TrunOn"));
  EXPECT_TRUE(AnimOf("Setting", "ToggleVibration")->GetCurrentStateInfo().IsName("ToggleSet_On")) << "the other stays";
}

// A guide level and what confirming its pop-up must bring about.
struct GuideCase {
  const char* name;
  int level;  // the guide level of the skill's chapter
  ESkillType skill;
  int skillName;  // text ID
  // False for a passive skill, for which no icon may appear in the HUD.
  bool flies;     // a button skill flies to its HUD button
};
void PrintTo(const GuideCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("level", c.level)
      .Field("skill", SkillTypeName(c.skill))
      .Field("skillName", c.skillName)
      .Field("flies", c.flies);
}

class GuidePopUp : public ScreenCasesTest, public ::testing::WithParamInterface<GuideCase> {};

// Pauses play and opens the guide as on a guide level, then confirms it: the one press must unlock
// the skill, close the pop-up and return the paused game to Playing.
TEST_P(GuidePopUp, ConfirmingUnlocksTheChaptersSkillAndResumes) {
  const GuideCase& c = GetParam();
  BootOnScreens(Level(c.level));
  Enter(S::Playing);
  game().GamePause(true);
  UI_Diplomats::instance()->showGuide(Vec3{0});
  Step(1, kDt);
  ASSERT_TRUE(D::Shown("Guide"));
  EXPECT_EQ(TextOf("Guide", "textTittle"), screens::Txt(c.skillName));
  ZK_SkillBase* skill = ZK_SkillSystem::instance()->GetSkill(c.skill);
  // The skill must still be locked here, or the check after the press would prove nothing.
  ASSERT_FALSE(skill->_isUnlock);

  ASSERT_TRUE(D::Press("Guide", "btnOK"));
  EXPECT_TRUE(skill->_isUnlock);
  EXPECT_EQ(game().GameState(), S::Playing);
  EXPECT_FALSE(D::Shown("Guide"));
  // The flight begins in the HUD after the pop-up has closed, so its icon is looked for two frames
  // later.
  Step(2, kDt);
  EXPECT_EQ(D::Visible("Game", "ImgItemIcon"), c.flies);
}

TEST_F(ScreenCasesTest, LeavingPlayMidFlightHidesTheFlyingIconAtOnce) {
  // Level 14 is the gun's guide level, and the gun is a skill whose icon flies.
  BootOnScreens(Level(14));
  Enter(S::Playing);
  game().GamePause(true);
  UI_Diplomats::instance()->ShowUI("Guide");
  ASSERT_TRUE(D::Press("Guide", "btnOK"));
  Step(2, kDt);
  // Makes sure the flight is under way before play is left, as the checks below would otherwise
  // pass without one.
  ASSERT_TRUE(D::Visible("Game", "ImgItemIcon"));
  game().SetGameState(S::GameMain);
  Step(1, kDt);
  EXPECT_FALSE(screens::Shown(Child("Game", "ImgItemIcon")));
  Enter(S::Playing);
  // Back in play, two seconds give a flight that was merely suspended time to show itself again.
  Frames(2.f);
  EXPECT_FALSE(D::Visible("Game", "ImgItemIcon")) << "the flight does not resume";
}

// One skill of each kind: the shoe at level 23, third in the chapter that starts at 21, flies
// nowhere, while the gun at level 14 flies to its button.
INSTANTIATE_TEST_SUITE_P(Skills, GuidePopUp,
                         ::testing::Values(GuideCase{"PassiveShoe", 23, ESkillType::Shoe, 104, false},
                                           GuideCase{"ButtonGun", 14, ESkillType::Gun, 101, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tiptoe::test
