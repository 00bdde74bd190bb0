// The chest room over the game's tables: its entry rule, the deal per drop
// group (the locked-skin filter and its fallback, repeated IDs), the best
// reward, and chests paying the dealt list in order.
#include <map>

#include "game/progression/ZK_RewardLogic.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace tiptoe::test {
namespace {

// Each test starts the game in SetUp and then works on the live reward system, whose drop groups,
// reward items and rooms are plain maps and lists that a test can edit. Rewards flow from a room's
// list of drop groups, through one draw per group in InitNewRewardList, to OpenOneChest, which
// pays the dealt items. Edits must therefore be made before InitNewRewardList, because the deal is
// fixed from then on. Keys, coins and the count of used rooms live in the core data.
class RewardSystemTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    Start();
  }
  /// A drop group holding exactly these reward items.
  int Group(std::vector<int> items) {
    // The map grows by one with each call, so groups made one after another get different IDs:
    // with 12 groups present the next two are 512 and 513.
    const int id = 500 + static_cast<int>(rewards()._rewardDropList.size());
    rewards()._rewardDropList[id] = std::move(items);
    return id;
  }
  /// A gold reward item of its own.
  int GoldItem(int coins, int weight) {
    const int id = 900 + static_cast<int>(rewards()._rewardItemList.size());
    rewards()._rewardItemList[id] = SRewardItemInfo{id, SRewardData(ERewardType::Gold, coins), weight};
    return id;
  }
};

TEST_F(RewardSystemTest, EntryNeedsThreeKeysAndARoomLeft) {
  const int rooms = static_cast<int>(rewards()._rewardChestList.size());
  ASSERT_GT(rooms, 0);
  struct Case {
    int keys, opened;
    bool enters;
  };
  // The cases sit on both sides of each limit: two keys are one too few, rooms - 1 used leaves
  // exactly one room, and rooms used leaves none even with enough keys.
  for (Case c : {Case{2, 0, false}, Case{3, 0, true}, Case{3, rooms - 1, true}, Case{3, rooms, false}}) {
    core().SetCardNumber(c.keys);
    core().SetOpenRewardNumber(c.opened);
    EXPECT_EQ(rewards().CanEnterChestRoom(), c.enters) << c.keys << " keys, " << c.opened << " rooms used";
  }
}

TEST_F(RewardSystemTest, RepeatedIDsWeighTheDraw) {
  const int group = Group({5, 5, 7});
  std::map<int, int> dealt;
  const int draws = 3000;
  for (int i = 0; i < draws; ++i) dealt[rewards().GetRewardItemWithDropID(group)->_id]++;
  EXPECT_EQ(dealt.size(), 2u);
  // Item 5 fills two of three entries, so its share should be 2/3. Over 3000 draws the standard
  // deviation is about 0.0086, so 0.03 leaves roughly three and a half deviations for chance.
  EXPECT_NEAR(dealt[5] / double(draws), 2.0 / 3.0, 0.03);
}

TEST_F(RewardSystemTest, SkinGroupDealsLockedSkinsOnlyThenFallsBackToGroup100) {
  const auto& group = rewards()._rewardDropList.at(10);  // the skin group of the tables
  auto skinOf = [&](int item) { return rewards()._rewardItemList.at(item)._rewardData._rewardValue; };
  // The loop starts at 1 so that group[0] stays the one locked skin, which makes the random draw
  // predictable.
  for (size_t i = 1; i < group.size(); ++i) skins().UnlockSkin(skinOf(group[i]));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(rewards().GetRewardItemWithDropID(10)->_id, group[0]);

  skins().UnlockSkin(skinOf(group[0]));
  const auto& fallback = rewards()._rewardDropList.at(ZK_RewardSystem::kFallbackDropGroup);
  // With nothing locked in group 10, each draw may return any member of the fallback group, so the
  // test checks membership and not a fixed ID.
  for (int i = 0; i < 50; ++i) {
    const int id = rewards().GetRewardItemWithDropID(10)->_id;
    EXPECT_NE(std::find(fallback.begin(), fallback.end(), id), fallback.end()) << id;
  }
}

TEST_F(RewardSystemTest, BestRewardIsTheLowestWeightAndTheFirstOfATie) {
  const int cheap = GoldItem(10, 90), bestFirst = GoldItem(20, 30), bestSecond = GoldItem(30, 30);
  const int room = core().OpenRewardNumber() + 1;
  // The next room to be dealt is the used count plus one, so that entry is replaced. Each group
  // holds a single item, which forces the weights 90, 30, 90, 30; the second and fourth tie, and
  // the second must win.
  rewards()._rewardChestList[room] = {Group({cheap}), Group({bestFirst}), Group({cheap}), Group({bestSecond})};
  rewards().InitNewRewardList();
  ASSERT_EQ(rewards()._currRewardItemList.size(), 4u);
  ASSERT_NE(rewards()._bestReward, nullptr);
  EXPECT_EQ(rewards()._bestReward->_id, bestFirst);
}

TEST_F(RewardSystemTest, ChestsPayTheDealtListInOrderAndEachTakesAKey) {
  core().SetCardNumber(3);
  core().SetMoneyNumber(0);
  rewards().InitNewRewardList();
  EXPECT_EQ(core().OpenRewardNumber(), 1);
  // This is a copy of the list, so later changes to the system's own list cannot alter what the
  // chests are compared with.
  const auto dealt = rewards()._currRewardItemList;
  ASSERT_EQ(dealt.size(), 9u);
  int coins = 0;
  for (int chest = 0; chest < 3; ++chest) {
    const SRewardItemInfo* paid = rewards().OpenOneChest();
    // Pointers are compared, so the chest must pay the very item that was dealt, not merely an
    // equal one.
    ASSERT_EQ(paid, dealt[chest]) << chest;
    if (paid->_rewardData._rewardType == ERewardType::Gold) coins += paid->_rewardData._rewardValue;
    else EXPECT_FALSE(skins().GetSkinInfo(paid->_rewardData._rewardValue)->IsLocked());
    EXPECT_EQ(core().MoneyNumber(), coins);
    // The key is gone as soon as the chest is opened: 2, 1 and 0 are left after chests 0, 1 and 2.
    EXPECT_EQ(core().CardNumber(), 2 - chest);
  }
  // Leaving now forfeits the rest; the room stays used and the next one is room 2.
  core().SetCardNumber(3);
  rewards().InitNewRewardList();
  EXPECT_EQ(core().OpenRewardNumber(), 2);
  EXPECT_EQ(rewards()._currOpenChestNumber, 0);
  Restart(kFixedNow);
  // No chest of room 2 was opened, so the used count reaches the archive on entry and not on the
  // first payout.
  EXPECT_EQ(core().OpenRewardNumber(), 2);
}

TEST_F(RewardSystemTest, RewardsCarryTheirIconAndPayTheirKind) {
  const SRewardData gold(ERewardType::Gold, 40), skin(1, 17), trail(2, 4);
  EXPECT_EQ(gold._rewardSprite, rewards()._iconGold);
  EXPECT_NE(gold._rewardSprite, nullptr);
  EXPECT_EQ(skin._rewardSprite, skins().GetSkinInfo(17)->_icon);
  EXPECT_EQ(trail._rewardSprite, trails().GetTrailingInfo(4)->_icon);

  const int before = core().MoneyNumber();
  ZK_RewardLogic::instance()->RewardSettlement(gold, 1);
  ZK_RewardLogic::instance()->RewardSettlement(skin, 1);
  ZK_RewardLogic::instance()->RewardSettlement(trail, 1);
  // Only the gold reward may move the coins; the skin and the trail are put on instead, as the
  // next two checks show.
  EXPECT_EQ(core().MoneyNumber(), before + 40);
  EXPECT_EQ(skins().CurSkinID(), 17);
  EXPECT_EQ(trails().CurTrailingID(), 4);
  // An owned skin pays nothing: the worn one stays.
  skins().SetCurSkinID(1);
  ZK_RewardLogic::instance()->RewardSettlement(skin, 1);
  EXPECT_EQ(skins().CurSkinID(), 1);
}

}  // namespace
}  // namespace tiptoe::test
