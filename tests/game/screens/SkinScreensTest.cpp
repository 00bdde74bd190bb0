// The wardrobe and the skin and trail offers on the real start-up: what each
// skin page offers, buying, the trail cells' ad buttons, the discount price,
// and where the offers lead.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/screens/UI_IF_GetDiscountSkin.h"
#include "game/screens/UI_IF_GetTrailing.h"
#include "game/screens/UI_IF_SelectSkin.h"
#include "game/screens/UI_Item_ToggleSkin.h"
#include "game/screens/UI_Item_ToggleTrailing.h"
#include "game/services/ZK_AD_Logic.h"
#include "game/ui/ScrollViweCenterOnChild.h"
#include "tests/support/CaseFields.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;
// Prepares skins, trails, coins or an offer directly in their systems, then opens the matching
// form and works it through its buttons or a queued touch. The skin and trail systems are shared
// state: the forms read what is locked, worn or on offer from them, and a purchase or a finished
// ad writes back to them. What an offer is about therefore has to be set before its form is shown,
// and an ad's target before the ad is reported as complete. Money and ownership change at once,
// while pages, reveals and closing forms need frames to pass.
constexpr float kDt = GameBoot::kDefaultHeadlessDt;

// Holds the way into the wardrobe and short access to the skin and trail systems for the tests
// below.
class SkinScreensTest : public ScreensFixture {
 protected:
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The two frames
  // let the form come up before it is looked up.
  UI_IF_SelectSkin* OpenWardrobe() {
    EXPECT_TRUE(D::Press("Main", "BtnSkin"));
    Step(2, kDt);
    return Form<UI_IF_SelectSkin>("SelectSkin");
  }
  // Reads the buy button inside the wardrobe, so the wardrobe has to be open first.
  bool BuyEnabled() { return screens::Get<Selectable>(FormObject("SelectSkin"), "BtnUnlockByMoney")->interactable(); }
  static ZK_SkinSystem& skins() { return *ZK_SkinSystem::instance(); }
  static ZK_TrailingSystem& trails() { return *ZK_TrailingSystem::instance(); }
  /// Every skin of `kind` unlocked the way a chest pays it.
  static void UnlockKind(EUnlockType kind) {
    // Selects by the initial unlock type, which keeps a skin's original kind even after it has
    // been unlocked.
    for (SSkinInfo* s : skins().SkinsInTableOrder())
      if (s->_initialUnlockType == kind) skins().UnlockSkin(s->_uid);
  }
};

TEST_F(SkinScreensTest, EachSkinPageShowsItsBuyRowOrHintAndLightsItsDot) {
  BootToMain();
  // With every skin of the second page unlocked before the wardrobe opens, that page has nothing
  // left to sell and must hide its buy row.
  UnlockKind(EUnlockType::CoinUnlock2);
  UI_IF_SelectSkin* wardrobe = OpenWardrobe();
  ASSERT_NE(wardrobe, nullptr);
  const auto& global = ZK_CoreData::_globalData;
  // One expected page: its kind, which of the buy row and the two hints is visible, and the cost
  // text. The text is checked even where the row is hidden.
  struct Row {
    EUnlockType kind;
    bool buyRow, chestHint, chapterHint;
    std::string cost;
  };
  const Row rows[] = {
      {EUnlockType::CoinUnlock1, true, false, false, std::to_string(global.SkinPrice1)},
      {EUnlockType::CoinUnlock2, false, false, false, std::to_string(global.SkinPrice2)},  // every one unlocked
      {EUnlockType::ChestUnlock, false, true, false, std::to_string(global.SkinPrice2)},   // cost text left as it was
      {EUnlockType::SpecialUnlock, false, false, true, std::to_string(global.SkinPrice2)},
  };
  for (int page = 0; page < 4; ++page) {
    SCOPED_TRACE(page);
    // The first page is already in front, so four pages take three presses. Each one gets 0.4 s to
    // slide into place.
    if (page > 0) {
      ASSERT_TRUE(D::Press("SelectSkin", "BtnPageNext"));
    }
    Frames(0.4f);
    const Row& r = rows[page];
    EXPECT_EQ(wardrobe->CurSkinPageType(), r.kind);
    EXPECT_EQ(wardrobe->skinPager()->CurChildIndex(), page);
    EXPECT_EQ(D::Visible("SelectSkin", "RootBtnList"), r.buyRow);
    EXPECT_EQ(D::Visible("SelectSkin", "ImgChest"), r.chestHint);
    EXPECT_EQ(D::Visible("SelectSkin", "ImgChapter"), r.chapterHint);
    EXPECT_EQ(TextOf("SelectSkin", "TextUnlockCost"), r.cost);
    for (int dot = 0; dot < 4; ++dot)
      EXPECT_EQ(wardrobe->skinPoints()[dot]->sprite, dot == page ? wardrobe->_spritePointOn : wardrobe->_spritePointOff);
  }
  // A fourth press has nowhere to go. Whether the press itself is accepted is left open; what
  // counts is that the pager stays on index 3.
  D::Press("SelectSkin", "BtnPageNext");
  Frames(0.4f);
  EXPECT_EQ(wardrobe->skinPager()->CurChildIndex(), 3) << "no page past the last";
  EXPECT_EQ(wardrobe->CurSkinPageType(), EUnlockType::SpecialUnlock);
}

TEST_F(SkinScreensTest, DraggingThePagerCentresTheNextPageAndItsPrice) {
  BootToMain();
  UI_IF_SelectSkin* wardrobe = OpenWardrobe();
  // Across the first page's cells, right to left, further than half a page.
  const Vec2 start(0.85f * Screen::width(), 0.43f * Screen::height());
  // Ten moves of 0.065 make 0.65 of the screen width, so the finger goes from 0.85 to 0.20 and
  // passes the half page that turns it.
  const Vec2 step(-0.065f * Screen::width(), 0);
  Input::QueueTouchDown(0, start);
  Step(1, kDt);
  // One move is queued per frame, so the pager sees a drag that grows over ten frames and not a
  // single jump.
  for (int i = 1; i <= 10; ++i) {
    Input::QueueTouchMove(0, start + step * static_cast<float>(i));
    Step(1, kDt);
  }
  // The finger lifts where the last move left it. The half second after that is for the pager to
  // settle on the centred page.
  Input::QueueTouchUp(0, start + step * 10.f);
  Frames(0.5f);
  EXPECT_EQ(wardrobe->skinPager()->CurChildIndex(), 1);
  EXPECT_EQ(wardrobe->CurSkinPageType(), EUnlockType::CoinUnlock2);
  EXPECT_EQ(TextOf("SelectSkin", "TextUnlockCost"), std::to_string(ZK_CoreData::_globalData.SkinPrice2));
  EXPECT_EQ(wardrobe->skinPoints()[1]->sprite, wardrobe->_spritePointOn);
  EXPECT_EQ(game().GameState(), S::GameMain) << "a drag on the wardrobe starts no run";
}

TEST_F(SkinScreensTest, PagesHoldTheirKindInTableOrderAndTheFirstAlsoTheSkinsOwnedFromTheStart) {
  BootToMain();
  UI_IF_SelectSkin* wardrobe = OpenWardrobe();
  // The outer loop runs over the pages and the inner one over the table, so the expected order is
  // page first, table order within it. Skins owned from the start match on the first page alone
  // and are listed once.
  std::vector<int> expected;
  for (EUnlockType page : UI_IF_SelectSkin::kSkinPages)
    for (SSkinInfo* s : skins().SkinsInTableOrder())
      if (s->_initialUnlockType == page ||
          (page == EUnlockType::CoinUnlock1 &&
           (s->_initialUnlockType == EUnlockType::DefaultUnlock || s->_initialUnlockType == EUnlockType::GrantUnlock)))
        expected.push_back(s->_uid);
  std::vector<int> shown;
  for (const auto& cell : wardrobe->skinCells()) shown.push_back(cell->Uid);
  EXPECT_EQ(shown, expected);
  // Equal counts rule out a skin whose kind belongs to no page, which the list comparison alone
  // would miss.
  EXPECT_EQ(shown.size(), skins().SkinsInTableOrder().size()) << "every skin has a cell, the worn one included";
  EXPECT_TRUE(wardrobe->SkinCell(skins().CurSkinID())->toggle()->isOn());
}

TEST_F(SkinScreensTest, TheBuyButtonEnablesInTheFrameTheCoinsArrive) {
  BootToMain();
  const int price = ZK_CoreData::_globalData.SkinPrice1;
  // One coin short and then exactly the price. The wardrobe is not reopened in between, so the
  // button has to follow the coins while the form stays up.
  data().SetMoneyNumber(price - 1);
  OpenWardrobe();
  Step(1, kDt);
  EXPECT_FALSE(BuyEnabled());
  data().SetMoneyNumber(price);
  Step(1, kDt);
  EXPECT_TRUE(BuyEnabled());
}

TEST_F(SkinScreensTest, BuyingOnPageTwoWearsTheNewSkinTurnsItsCellOnAndRevealsIt) {
  BootToMain();
  UI_IF_SelectSkin* wardrobe = OpenWardrobe();
  ASSERT_TRUE(D::Press("SelectSkin", "BtnPageNext"));
  Frames(0.4f);
  // Exactly the price of page two, so the count must end at 0 and the button must be off again
  // afterwards.
  data().SetMoneyNumber(ZK_CoreData::_globalData.SkinPrice2);
  Step(1, kDt);
  const int before = skins().CurSkinID();
  ASSERT_TRUE(D::Press("SelectSkin", "BtnUnlockByMoney"));

  SSkinInfo* worn = skins()._curSkinInfo;
  ASSERT_NE(skins().CurSkinID(), before);
  EXPECT_EQ(worn->_initialUnlockType, EUnlockType::CoinUnlock2);
  EXPECT_FALSE(worn->IsLocked());
  EXPECT_EQ(data().MoneyNumber(), 0);
  UI_Item_ToggleSkin* cell = wardrobe->SkinCell(worn->_uid);
  EXPECT_TRUE(cell->toggle()->isOn());
  EXPECT_TRUE(cell->toggle()->interactable());
  // The toggles act as one group: with the new skin's cell on, no other cell may stay on, the one
  // worn before included.
  for (const auto& other : wardrobe->skinCells())
    if (other.Get() != cell) {
      EXPECT_FALSE(other->toggle()->isOn()) << other->Uid;
    }
  EXPECT_NE(wardrobe->curEffect(), nullptr);
  // The skin is owned and worn as soon as Press returns, but the picture lags behind. The cell
  // still shows its lock and the large portrait the old skin, until both have changed 0.3 s later.
  EXPECT_TRUE(D::Visible("SelectSkin", "Skin_" + std::to_string(worn->_uid) + "/ImgLocked")) << "the reveal starts locked";
  auto* player = screens::Get<Image>(FormObject("SelectSkin"), "ImgPlayer");
  EXPECT_NE(player->texture(), worn->_icon.get());
  Frames(0.3f);
  EXPECT_FALSE(D::Visible("SelectSkin", "Skin_" + std::to_string(worn->_uid) + "/ImgLocked"));
  EXPECT_EQ(player->texture(), worn->_icon.get());
  Frames(0.5f);
  EXPECT_EQ(wardrobe->curEffect(), nullptr) << "the focus effect goes when it has played";

  EXPECT_FALSE(BuyEnabled()) << "no coins left";
  ASSERT_TRUE(D::Press("SelectSkin", "Skin_1")) << "an unlocked skin is worn by tapping it";
  EXPECT_EQ(skins().CurSkinID(), 1);
  // Takes the first chest skin that is still locked and builds its cell name from the uid. The
  // press must be refused and the worn skin must stay.
  EXPECT_FALSE(D::Press("SelectSkin", "Skin_" + std::to_string(skins()._skinLockDic[EUnlockType::ChestUnlock][0]->_uid)))
      << "a locked skin cannot be worn";
  EXPECT_EQ(skins().CurSkinID(), 1);
}

TEST_F(SkinScreensTest, BuyingFromAnEmptyPageChangesNothing) {
  BootToMain();
  UnlockKind(EUnlockType::CoinUnlock1);
  UI_IF_SelectSkin* wardrobe = OpenWardrobe();
  data().SetMoneyNumber(10000);
  const int worn = skins().CurSkinID();
  // Called directly because a page with nothing left hides its buy row. The method itself has to
  // cope with having no skin to pick: no coins taken, no change of skin, no effect started.
  wardrobe->ClickUnlockByMoney();
  EXPECT_EQ(data().MoneyNumber(), 10000);
  EXPECT_EQ(skins().CurSkinID(), worn);
  EXPECT_EQ(wardrobe->curEffect(), nullptr);
}

TEST_F(SkinScreensTest, ATriedLockedTrailShowsItsAdButtonAndTheAdWearsIt) {
  BootToMain();
  // at() throws when the list is too short, so the test fails clearly if fewer than two special
  // trails are locked.
  STrailingInfo* tried = trails()._trailingLockDic[EUnlockType::SpecialUnlock].at(0);
  STrailingInfo* untried = trails()._trailingLockDic[EUnlockType::SpecialUnlock].at(1);
  // Being in the show list is what marks a trail as tried. It is added before the wardrobe opens,
  // so the cell is built with its ad button and mask, while the untried trail keeps the plain
  // lock.
  trails()._archiveInfo._trailingShowList.push_back(tried->_id);
  UI_IF_SelectSkin* wardrobe = OpenWardrobe();
  ASSERT_TRUE(D::Press("SelectSkin", "ToggleTrailing"));
  EXPECT_TRUE(D::Visible("SelectSkin", "TrailingRoot"));
  EXPECT_FALSE(D::Visible("SelectSkin", "SkinRoot"));
  const std::string triedCell = "Trail_" + std::to_string(tried->_id);
  const std::string untriedCell = "Trail_" + std::to_string(untried->_id);
  EXPECT_TRUE(D::Visible("SelectSkin", triedCell + "/BtnADGet"));
  EXPECT_TRUE(D::Visible("SelectSkin", triedCell + "/ImgMask"));
  EXPECT_FALSE(D::Visible("SelectSkin", triedCell + "/ImgLocked"));
  EXPECT_TRUE(D::Visible("SelectSkin", untriedCell + "/ImgLocked"));
  EXPECT_FALSE(D::Visible("SelectSkin", untriedCell + "/BtnADGet"));

  // The ad button lights once the screen knows an ad is ready.
  auto* anim = screens::Get<Animator>(FormObject("SelectSkin"), triedCell + "/BtnADGet");
  // The flag is set by hand in place of a loaded ad. The button's animator receives it when the
  // next frame runs.
  wardrobe->_TrailingADReady = true;
  Step(1, kDt);
  EXPECT_TRUE(anim->GetBool("hasAD"));

  // The completion call carries just the name of the placement, so the trail it pays for must be
  // stored beforehand. The trail is then worn and its cell updated without a frame in between.
  ZK_AD_Logic::instance()->_unlockTrailingUID = tried->_id;
  ZK_AD_Logic::instance()->RealAdPlayCompleted("UnlockTail");
  EXPECT_EQ(trails().CurTrailingID(), tried->_id);
  EXPECT_TRUE(wardrobe->TrailCell(tried->_id)->toggle()->isOn());
  EXPECT_FALSE(D::Visible("SelectSkin", triedCell + "/BtnADGet"));
  EXPECT_TRUE(wardrobe->TrailCell(tried->_id)->toggle()->interactable());
}

TEST_F(SkinScreensTest, DiscountOfferShowsTheCutAndPriceAndBuyingReturnsToTheMenu) {
  BootToMain();
  // Fixed numbers replace the table's, so the result can be worked out: half of 1000 is 500, with
  // a cut of 50%. They are written before the form is shown, which is when they are needed.
  ZK_CoreData::_globalData.SkinDiscount = 0.5f;
  ZK_CoreData::_globalData.SkinPrice1 = 1000;
  SSkinInfo* offered = skins()._skinLockDic[EUnlockType::CoinUnlock1].at(0);
  skins()._curDropSkinInfo = offered;
  // 499 is one coin short of the discounted price. With 500 the button must come on in the next
  // frame, without the form being reopened.
  data().SetMoneyNumber(499);
  UI_Diplomats::instance()->ShowUI("GetDiscountSkin");
  Step(1, kDt);
  EXPECT_EQ(TextOf("GetDiscountSkin", "TextOff"), "50%\nOFF");
  EXPECT_EQ(TextOf("GetDiscountSkin", "TextCoin"), "500");
  auto* buy = screens::Get<Selectable>(FormObject("GetDiscountSkin"), "BtnBuy");
  EXPECT_FALSE(buy->interactable());
  data().SetMoneyNumber(500);
  Step(1, kDt);
  ASSERT_TRUE(D::Press("GetDiscountSkin", "BtnBuy"));
  EXPECT_FALSE(offered->IsLocked());
  EXPECT_EQ(skins().CurSkinID(), offered->_uid);
  EXPECT_EQ(data().MoneyNumber(), 0);
  EXPECT_FALSE(D::Visible("GetDiscountSkin", "BtnBuy"));
  EXPECT_FALSE(D::Visible("GetDiscountSkin", "BtnAD"));
  // The form outlives the purchase: still up after 0.9 s, gone by 1.3 s with the menu back. Both
  // buy buttons are hidden at once, so nothing can be bought twice meanwhile.
  Frames(0.9f);
  EXPECT_TRUE(D::Shown("GetDiscountSkin")) << "the form plays its hide first";
  Frames(0.4f);
  EXPECT_EQ(game().GameState(), S::GameMain);
  EXPECT_TRUE(D::Shown("Main"));
}

TEST_F(SkinScreensTest, SpecialOfferUnlocksItsSkinWhenTheAdPaysAndClosesOnItsOwn) {
  BootToMain();
  SSkinInfo* offered = skins()._skinLockDic[EUnlockType::SpecialUnlock].at(0);
  skins()._curDropSkinInfo = offered;
  UI_Diplomats::instance()->ShowUI("GetSpecialSkin");
  Step(1, kDt);
  // As with trails, the skin's uid is stored first because the completion call names just the
  // placement. Nothing is pressed afterwards; the form has to close by itself within 1.3 s.
  ZK_AD_Logic::instance()->_bossSkinUID = offered->_uid;
  ZK_AD_Logic::instance()->RealAdPlayCompleted("BossSkin");
  EXPECT_FALSE(offered->IsLocked());
  EXPECT_EQ(skins().CurSkinID(), offered->_uid);
  EXPECT_FALSE(D::Visible("GetSpecialSkin", "BtnAD"));
  Frames(1.3f);
  EXPECT_EQ(game().GameState(), S::GameMain);
}

TEST_F(SkinScreensTest, AFullSkinBarAfterAWinOffersTheDrawnSkin) {
  BootToMain();
  // The bar starts at 0.9, so the win is enough to fill it. Filling it draws a skin and puts the
  // bar back to 0.
  skins()._archiveInfo._SkinProgress = 0.9f;
  game().SetGameState(S::Playing);
  Step(2, kDt);
  game().SetGameState(S::SettlementSucceed);
  // The drawn skin may be of either sort, so the wait accepts both forms and gives up after 200
  // tries.
  ASSERT_TRUE(StepUntil([] { return D::Shown("GetDiscountSkin") || D::Shown("GetSpecialSkin"); }, 200));
  EXPECT_FALSE(D::Shown("SettlementSucceed"));
  EXPECT_EQ(skins().GetSkinProgress(), 0.f);
  SSkinInfo* drawn = skins()._curDropSkinInfo;
  ASSERT_NE(drawn, nullptr);
  const std::string form = D::Shown("GetDiscountSkin") ? "GetDiscountSkin" : "GetSpecialSkin";
  // The expected form follows from the drawn skin: a special unlock goes to GetSpecialSkin,
  // anything else to GetDiscountSkin.
  EXPECT_EQ(form, drawn->_unlockType == EUnlockType::SpecialUnlock ? "GetSpecialSkin" : "GetDiscountSkin");
  EXPECT_EQ(screens::Get<Image>(FormObject(form), "ImgSkinIcon")->texture(), drawn->_icon.get());
  ASSERT_TRUE(D::Press(form, "BtnClose"));
  Step(2, kDt);
  EXPECT_EQ(game().GameState(), S::GameMain);
  EXPECT_TRUE(drawn->IsLocked()) << "declining leaves the skin locked";
}

// One way through the offer: plot picks a Space level in place of a normal one, take decides
// between accepting and closing. The name becomes part of the test's name.
struct TrailOfferCase {
  const char* name;
  bool plot;
  bool take;
};
// Prints the fields of a failing case; GoogleTest finds it because it shares the namespace of
// TrailOfferCase.
void PrintTo(const TrailOfferCase& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Field("plot", c.plot).Field("take", c.take);
}

class TrailOfferTest : public SkinScreensTest, public ::testing::WithParamInterface<TrailOfferCase> {};

TEST_P(TrailOfferTest, TakingOrRefusingLeadsToTheSuccessScreenOfTheLevelWon) {
  const TrailOfferCase& c = GetParam();
  BootToMain();
  if (c.plot) scene().SelectLevelType(ELevelType::Space);
  game().SetGameState(S::Playing);
  Step(2, kDt);
  trails().TryOutTrailing();
  // The id has to be kept before the win, because showing the offer sets the running try-out back
  // to -1, the value for none.
  const int tried = trails().GetTryingOutTrailingID();
  ASSERT_NE(tried, -1);
  game().SetGameState(S::SettlementSucceed);
  Step(2, kDt);
  ASSERT_TRUE(D::Shown("GetTrailing"));
  auto* offer = dynamic_cast<UI_IF_GetTrailing*>(UIManager::GetInstance()->GetUI("GetTrailing"));
  EXPECT_EQ(offer->offeredID(), tried);
  EXPECT_EQ(trails().GetTryingOutTrailingID(), -1) << "the try-out ends as offered";
  // Checked before the choice is made, so a trail that is then refused has also been marked as
  // showable.
  EXPECT_TRUE(trails().CheckCanShow(tried));
  EXPECT_EQ(TextOf("GetTrailing", "TextTrailingName"), screens::Txt(trails().GetTrailingInfo(tried)->_nameID));

  ASSERT_TRUE(D::Press("GetTrailing", c.take ? "BtnGetTrailing" : "BtnClose"));
  Step(1, kDt);
  EXPECT_FALSE(D::Shown("GetTrailing"));
  // The answer to the offer does not change where it leads. The level type alone decides between
  // the two success screens, and the other one must not be up.
  EXPECT_TRUE(D::Shown(c.plot ? "PlotSettlementSucceed" : "SettlementSucceed"));
  EXPECT_FALSE(D::Shown(c.plot ? "SettlementSucceed" : "PlotSettlementSucceed"));
}

// Covers all four pairs of plot and take. The names have to be unique and made of letters, since
// GoogleTest appends them to the test name.
INSTANTIATE_TEST_SUITE_P(Offers, TrailOfferTest,
                         ::testing::Values(TrailOfferCase{"MainTake", false, true}, TrailOfferCase{"MainRefuse", false, false},
                                           TrailOfferCase{"PlotTake", true, true}, TrailOfferCase{"PlotRefuse", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tiptoe::test
