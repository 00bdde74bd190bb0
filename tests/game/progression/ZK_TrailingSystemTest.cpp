// Trails over the game's tables: the first start, the try-out walk over the
// try-out list with its wrap, and a try-out left pending by a death.
#include "tests/game/progression/ProgressionFixture.h"

namespace tiptoe::test {
namespace {

class TrailingSystemTest : public ProgressionFixture {
 protected:
  /// Starts with the try-out list (7, 8, 9) and trail 7 unlocked.
  void StartWithTryOutList() {
    Start([] { ZK_CoreData::_globalData.TrailingTryOutList = {7, 8, 9}; });
    trails().UnlockTrailing(7);
    trails().SetCurTrailingID(1);
  }
  int TryOutIndex() { return core()._archivedData._TrailingArchiveInfo->_tryOutIndex; }
};

TEST_F(TrailingSystemTest, NewArchiveWearsTheFirstStartTrail) {
  Start();
  const int first = ZK_CoreData::_globalData.SkinOneTrailID;
  EXPECT_EQ(trails().CurTrailingID(), first);
  EXPECT_EQ(ShownTrail(), "Trailing_Dust");
  EXPECT_TRUE(trails().CheckUnlocked(first));
  EXPECT_EQ(core()._archivedData._TrailingArchiveInfo->_curTrailingID, first);
  Restart(kFixedNow);
  EXPECT_EQ(trails().CurTrailingID(), first);
}

TEST_F(TrailingSystemTest, FirstStartTrailOfALockedKindIsUnlockedAndWorn) {
  Start([] { ZK_CoreData::_globalData.SkinOneTrailID = 5; });
  EXPECT_TRUE(trails().CheckUnlocked(5));
  EXPECT_EQ(trails().CurTrailingID(), 5);
  EXPECT_EQ(core()._archivedData._TrailingArchiveInfo->_trailingUnlockList, (std::vector<int>{1, 5}));
}

TEST_F(TrailingSystemTest, TryOutSkipsUnlockedTrailsAndWrapsAfterTheLastOffer) {
  StartWithTryOutList();
  trails().TryOutTrailing();
  EXPECT_EQ(trails().GetTryingOutTrailingID(), 8);
  EXPECT_EQ(TryOutIndex(), 1);
  EXPECT_EQ(trails().CurTrailingID(), 1);  // only shown, not worn
  EXPECT_EQ(trails()._curTrailingInfo->_id, 8);
  EXPECT_EQ(ShownTrail(), "Trailing_Leaves");
  EXPECT_FALSE(trails().HasCanUnlock());

  trails().RefreshTryTrailingData();  // the offer opened after a won level
  EXPECT_EQ(TryOutIndex(), 2);
  EXPECT_EQ(trails().GetTryingOutTrailingID(), -1);
  EXPECT_TRUE(trails().CheckCanShow(8));
  EXPECT_TRUE(trails().HasCanUnlock());

  trails().StopTryOutTrailing();  // back on the main screen
  EXPECT_EQ(trails()._curTrailingInfo->_id, 1);

  trails().TryOutTrailing();
  EXPECT_EQ(trails().GetTryingOutTrailingID(), 9);
  trails().RefreshTryTrailingData();
  EXPECT_EQ(TryOutIndex(), 0);  // wrapped
  // 7 is unlocked, so the walk goes past it to 8 again.
  trails().TryOutTrailing();
  EXPECT_EQ(trails().GetTryingOutTrailingID(), 8);
  EXPECT_EQ(TryOutIndex(), 1);
}

TEST_F(TrailingSystemTest, TryOutLeftByADeathStaysPending) {
  StartWithTryOutList();
  trails().TryOutTrailing();
  ASSERT_EQ(trails().GetTryingOutTrailingID(), 8);
  // The agent died; the game returns to the main screen.
  trails().StopTryOutTrailing();
  EXPECT_EQ(ShownTrail(), "Trailing_Dust");
  EXPECT_EQ(trails().GetTryingOutTrailingID(), 8);  // the next won level still offers it
  // The next pickup tries the same trail: the walk did not move.
  trails().TryOutTrailing();
  EXPECT_EQ(trails().GetTryingOutTrailingID(), 8);
  EXPECT_EQ(TryOutIndex(), 1);
}

TEST_F(TrailingSystemTest, NothingToTryOnceTheSpecialTrailsAreUnlocked) {
  StartWithTryOutList();
  trails().UnlockAllTrailing();
  EXPECT_EQ(trails().CurTrailingID(), 1);  // unlocking everything keeps the worn trail
  EXPECT_TRUE(trails().TryTrailingIsAllUnlocked());
  trails().TryOutTrailing();
  EXPECT_EQ(trails().GetTryingOutTrailingID(), -1);
  EXPECT_EQ(ShownTrail(), "Trailing_Dust");
}

TEST_F(TrailingSystemTest, UnlockWearsOnceAndAnUnlockedTrailStaysPut) {
  StartWithTryOutList();
  trails().UnlockTrailing(9);
  EXPECT_EQ(trails().CurTrailingID(), 9);
  EXPECT_FALSE(trails().TryTrailingIsAllUnlocked());  // 8 is still locked
  trails().SetCurTrailingID(1);
  trails().UnlockTrailing(9);
  EXPECT_EQ(trails().CurTrailingID(), 1);
  EXPECT_EQ(ShownTrail(), "Trailing_Dust");
  Restart(kFixedNow);
  EXPECT_TRUE(trails().CheckUnlocked(9));
  EXPECT_TRUE(trails().CheckUnlocked(7));
  EXPECT_FALSE(trails().CheckUnlocked(8));
}

}  // namespace
}  // namespace tiptoe::test
