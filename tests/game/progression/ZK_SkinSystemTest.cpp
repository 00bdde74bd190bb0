// Skins over the game's tables: the first start, purchases at and below the
// price, the discount's dropped fraction, and the progress bar's draws.
#include <algorithm>
#include <set>

#include "tests/game/progression/ProgressionFixture.h"

namespace tiptoe::test {
namespace {

class SkinSystemTest : public ProgressionFixture {
 protected:
  static std::vector<int> LockedOf(ZK_SkinSystem& s, EUnlockType type) {
    std::vector<int> uids;
    for (const SSkinInfo* skin : s._skinLockDic[type]) uids.push_back(skin->_uid);
    return uids;
  }
};

TEST_F(SkinSystemTest, NewArchiveWearsSkinOneThenUnlocksAndWearsTheGrantedSkin) {
  Start();
  const int grant = ZK_CoreData::_globalData.SkinOneSkinID;
  ASSERT_EQ(grant, 2);
  EXPECT_EQ(WornModel(), "Character_Ninja");
  EXPECT_EQ(skins().CurSkinID(), grant);
  const auto& stored = core()._archivedData._skinArchiveInfo;
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->_skinUnlockList, (std::vector<int>{1, grant}));  // the only DefaultUnlock skin, then the grant
  EXPECT_EQ(stored->_curSkinID, grant);
  EXPECT_TRUE(LockedOf(skins(), EUnlockType::GrantUnlock).empty());
  EXPECT_EQ(LockedOf(skins(), EUnlockType::DefaultUnlock), std::vector<int>{});
  // The unlock is reported with the unlocked count minus 2.
  const std::vector<NativeCall> analytics = Analytics();
  EXPECT_NE(std::find(analytics.begin(), analytics.end(), NativeCall{"logEvent", {"s:0", "s:UnlockSkin"}}), analytics.end());
  // The pool holds the last drop row's skins, all locked.
  EXPECT_FALSE(skins().SkinDropIsAllUnlock());

  // The next start reads it all back and wears the same skin.
  Restart(kFixedNow);
  EXPECT_EQ(WornModel(), "Character_Ninja");
  EXPECT_EQ(skins().CurSkinID(), grant);
  EXPECT_EQ(skins()._skinUnlockList.size(), 2u);
}

TEST_F(SkinSystemTest, StoredUidThatNamesNoSkinIsDroppedAtStart) {
  Start();
  core()._archivedData._skinArchiveInfo->_skinUnlockList = {999, 5, 1, 2};
  core()._archivedData._skinArchiveInfo->_curSkinID = 5;
  core().SaveData();
  Restart(kFixedNow);
  EXPECT_EQ(core()._archivedData._skinArchiveInfo->_skinUnlockList, (std::vector<int>{5, 1, 2}));
  EXPECT_FALSE(skins().GetSkinInfo(5)->IsLocked());
  EXPECT_EQ(skins().CurSkinID(), 5);
  const auto coin1 = LockedOf(skins(), EUnlockType::CoinUnlock1);
  EXPECT_EQ(std::count(coin1.begin(), coin1.end(), 5), 0);
}

TEST_F(SkinSystemTest, RandomPurchaseNeedsTheWholePrice) {
  struct Case {
    int coinsShort;
    bool buys;
  };
  for (Case c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.coinsShort);
    SingletonRegistry::ResetAll();
    world.reset();
    world = std::make_unique<World>();
    Start();
    const int price = ZK_CoreData::_globalData.SkinPrice1;
    core().SetMoneyNumber(price - c.coinsShort);
    const size_t lockedBefore = LockedOf(skins(), EUnlockType::CoinUnlock1).size();
    const SSkinInfo* bought = skins().UnlockSkin(EUnlockType::CoinUnlock1, true);
    if (c.buys) {
      ASSERT_NE(bought, nullptr);
      EXPECT_EQ(bought->_initialUnlockType, EUnlockType::CoinUnlock1);
      EXPECT_FALSE(bought->IsLocked());
      EXPECT_EQ(core().MoneyNumber(), 0);
      EXPECT_EQ(skins().CurSkinID(), bought->_uid);
      EXPECT_EQ(LockedOf(skins(), EUnlockType::CoinUnlock1).size(), lockedBefore - 1);
    } else {
      EXPECT_EQ(bought, nullptr);
      EXPECT_EQ(core().MoneyNumber(), price - 1);
      EXPECT_EQ(skins().CurSkinID(), 2);
      EXPECT_EQ(LockedOf(skins(), EUnlockType::CoinUnlock1).size(), lockedBefore);
    }
  }
}

TEST_F(SkinSystemTest, OnlyCoinKindsAreSoldAndAnEmptyKindSellsNothing) {
  Start();
  core().SetMoneyNumber(100000);
  EXPECT_EQ(skins().UnlockSkin(EUnlockType::ChestUnlock, true), nullptr);
  EXPECT_EQ(skins().UnlockSkin(EUnlockType::SpecialUnlock, true), nullptr);
  EXPECT_EQ(core().MoneyNumber(), 100000);
  // Every CoinUnlock2 skin bought, the kind is empty and takes nothing more.
  while (skins().UnlockSkin(EUnlockType::CoinUnlock2, true)) {
  }
  EXPECT_TRUE(skins().TypeSkinIsAllUnlock(EUnlockType::CoinUnlock2));
  const int left = core().MoneyNumber();
  EXPECT_EQ(skins().UnlockSkin(EUnlockType::CoinUnlock2, true), nullptr);
  EXPECT_EQ(core().MoneyNumber(), left);
  // Without paying, a reward kind still unlocks one of its skins.
  const SSkinInfo* chest = skins().UnlockSkin(EUnlockType::ChestUnlock, false);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->_initialUnlockType, EUnlockType::ChestUnlock);
}

TEST_F(SkinSystemTest, DiscountDropsTheFraction) {
  struct Case {
    float discount;
    int cost;
  };
  for (Case c : {Case{0.35f, 350}, Case{0.333f, 333}}) {
    SCOPED_TRACE(c.discount);
    SingletonRegistry::ResetAll();
    world.reset();
    world = std::make_unique<World>();
    Start([&] {
      ZK_CoreData::_globalData.SkinPrice1 = 1000;
      ZK_CoreData::_globalData.SkinDiscount = c.discount;
    });
    const int uid = 3;  // a CoinUnlock1 skin
    ASSERT_EQ(skins().GetSkinInfo(uid)->_unlockType, EUnlockType::CoinUnlock1);
    core().SetMoneyNumber(c.cost - 1);
    EXPECT_FALSE(skins().UnlockSkinInDisCount(uid));
    EXPECT_TRUE(skins().GetSkinInfo(uid)->IsLocked());
    core().SetMoneyNumber(c.cost);
    EXPECT_TRUE(skins().UnlockSkinInDisCount(uid));
    EXPECT_EQ(core().MoneyNumber(), 0);
    EXPECT_EQ(skins().CurSkinID(), uid);
    // Bought once: its kind now reads unlocked and is not sold again.
    core().SetMoneyNumber(5000);
    EXPECT_FALSE(skins().UnlockSkinInDisCount(uid));
    EXPECT_EQ(core().MoneyNumber(), 5000);
  }
}

TEST_F(SkinSystemTest, RemindNeedsALockedCoinSkinWithinReach) {
  Start();
  const int cheapest = std::min(ZK_CoreData::_globalData.SkinPrice1, ZK_CoreData::_globalData.SkinPrice2);
  core().SetMoneyNumber(cheapest - 1);
  EXPECT_FALSE(skins().IsShowRemind());
  core().SetMoneyNumber(cheapest);
  EXPECT_TRUE(skins().IsShowRemind());
  // No coin-kind skin left: never, whatever the coins.
  core().SetMoneyNumber(1000000);
  while (skins().UnlockSkin(EUnlockType::CoinUnlock1, false)) {
  }
  while (skins().UnlockSkin(EUnlockType::CoinUnlock2, false)) {
  }
  EXPECT_FALSE(skins().IsShowRemind());
}

// Three drop rows with one-skin first lists and Chance 1, so the row a draw
// uses shows in the skin it offers.
constexpr const char* kThreeDropRows = R"({
  "1": {"ID": 1, "DropSkinIDList1": [3], "DropSkinIDList2": [23], "Chance": 1.0},
  "2": {"ID": 2, "DropSkinIDList1": [4], "DropSkinIDList2": [24], "Chance": 1.0},
  "3": {"ID": 3, "DropSkinIDList1": [5], "DropSkinIDList2": [6, 7], "Chance": 1.0}
})";

TEST_F(SkinSystemTest, DrawsPastTheLastRowUseTheLastRow) {
  OverrideTable("TableSkinDrop", kThreeDropRows);
  Start();
  std::vector<int> offered;
  for (int draw = 1; draw <= 5; ++draw) offered.push_back(skins().GetDropSkinInfo()->_uid);
  EXPECT_EQ(offered, (std::vector<int>{3, 4, 5, 5, 5}));  // one candidate: repeats are allowed
  EXPECT_EQ(core()._archivedData._skinArchiveInfo->_SkinDropIndex, 3);
  // Offered is not unlocked.
  EXPECT_TRUE(skins().GetSkinInfo(5)->IsLocked());
}

TEST_F(SkinSystemTest, DrawFallsBackToTheLastRowWhenItsListIsUnlocked) {
  OverrideTable("TableSkinDrop", kThreeDropRows);
  Start();
  skins().UnlockSkin(3);
  const SSkinInfo* offered = skins().GetDropSkinInfo();  // row 1's list [3] has nothing locked
  ASSERT_NE(offered, nullptr);
  EXPECT_TRUE(offered->_uid == 5 || offered->_uid == 6 || offered->_uid == 7) << offered->_uid;
}

TEST_F(SkinSystemTest, NoSkinIsOfferedTwiceInARow) {
  Start();
  const SSkinInfo* previous = nullptr;
  std::set<int> seen;
  for (int draw = 0; draw < 60; ++draw) {
    const SSkinInfo* offered = skins().GetDropSkinInfo();
    ASSERT_NE(offered, nullptr);
    EXPECT_NE(offered, previous) << "draw " << draw;
    seen.insert(offered->_uid);
    previous = offered;
  }
  EXPECT_GT(seen.size(), 3u);
}

TEST_F(SkinSystemTest, BarGrowsClampedAndStopsWithAnEmptyPool) {
  Start();
  const float step = ZK_CoreData::_globalData.AddSkinProgress;
  ASSERT_GT(step, 0);
  skins().AddSkinProgress();
  EXPECT_FLOAT_EQ(skins().GetSkinProgress(), step);
  for (int i = 0; i < 20; ++i) skins().AddSkinProgress();
  EXPECT_FLOAT_EQ(skins().GetSkinProgress(), 1.0f);
  skins().ResetSkinProgress();
  EXPECT_FLOAT_EQ(core()._archivedData._skinArchiveInfo->_SkinProgress, 0.0f);

  // Every pool skin unlocked (by rewards and purchases alike): the bar stays and nothing is offered.
  std::vector<int> pool;
  for (const SSkinInfo* s : skins()._skinDropList) pool.push_back(s->_uid);
  for (int uid : pool) skins().UnlockSkin(uid);
  EXPECT_TRUE(skins().SkinDropIsAllUnlock());
  skins().AddSkinProgress();
  EXPECT_FLOAT_EQ(skins().GetSkinProgress(), 0.0f);
  EXPECT_EQ(skins().GetDropSkinInfo(), nullptr);
  EXPECT_EQ(skins()._curDropSkinInfo, nullptr);
}

TEST_F(SkinSystemTest, UnlockAllKeepsTheWornSkin) {
  Start();
  skins().UnlockAllSkin();
  EXPECT_EQ(WornModel(), "Character_Ninja");
  EXPECT_EQ(skins().CurSkinID(), 2);
  EXPECT_EQ(core()._archivedData._skinArchiveInfo->_skinUnlockList.size(), skins().SkinsInTableOrder().size());
  for (EUnlockType type : {EUnlockType::CoinUnlock1, EUnlockType::ChestUnlock, EUnlockType::SpecialUnlock})
    EXPECT_TRUE(skins().TypeSkinIsAllUnlock(type));
  // Unlocking an owned skin changes nothing.
  skins().UnlockSkin(7);
  EXPECT_EQ(skins().CurSkinID(), 2);
}

}  // namespace
}  // namespace tiptoe::test
