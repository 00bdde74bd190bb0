/*
 * Checks the small math, random and clock helpers against values worked out by hand. The random
 * tests depend on the fixture's fixed seed, and the clock test sets the platform time itself.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/core/ZK_Time.h"
#include "game/core/ZK_Tools.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

class ToolsTest : public GameFixture {};

TEST_F(ToolsTest, AngleSigned) {
  // Turning from z to x about the y axis counts as +90 degrees, and swapping the two vectors flips
  // the sign.
  EXPECT_NEAR(ZK_Tools::AngleSigned({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90, 1e-4);
  EXPECT_NEAR(ZK_Tools::AngleSigned({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-4);
  EXPECT_EQ(ZK_Tools::AngleSigned({0.3f, 0, 0.7f}, {0.3f, 0, 0.7f}, {0, 1, 0}), 0);
}

TEST_F(ToolsTest, DampenFactor) {
  EXPECT_EQ(ZK_Tools::DampenFactor(9, 0), 0);
  EXPECT_EQ(ZK_Tools::DampenFactor(-1, 0), 1);
  EXPECT_EQ(ZK_Tools::DampenFactor(-1, 123), 1);
  // 1 - exp(-2 * 0.5) is about 0.632. A negative first argument gives 1 whatever the second one
  // is, as the two checks above show.
  EXPECT_NEAR(ZK_Tools::DampenFactor(2, 0.5f), 1 - std::exp(-1.f), 1e-6);
}

TEST_F(ToolsTest, ListRandomKeepsTheElementsAndShortListsAlone) {
  std::vector<int> empty;
  EXPECT_TRUE(ZK_Tools::ListRandom(empty).empty());
  std::vector<int> one{5};
  EXPECT_EQ(ZK_Tools::ListRandom(one), std::vector<int>{5});
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled = list;
  // Shuffles the vector passed in, so the result is read from shuffled itself.
  ZK_Tools::ListRandom(shuffled);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin()));
  EXPECT_NE(shuffled, list) << "seed 12345 moves something";
  // Every element can be drawn.
  std::vector<int> counts(8, 0);
  // The elements are 1 to 8, so subtracting 1 gives the index. 800 draws average 100 for each,
  // which leaves wide room above the limit of 50.
  for (int i = 0; i < 800; ++i) ++counts[ZK_Tools::RandomList(list) - 1];
  for (int c : counts) EXPECT_GT(c, 50);
}

TEST_F(ToolsTest, MinutesCountFromTheLocalEpoch) {
  ZK_Time::instance()->Init();
  Platform::SetFixedTime({1970, 1, 2, 0, 1, 30, 0});
  // One full day is 1440 minutes, plus 90 seconds as 1.5, so 1441.5.
  EXPECT_DOUBLE_EQ(ZK_Time::instance()->CalculateMinute(), 24 * 60 + 1.5);
  Platform::SetFixedTime({2026, 3, 14, 10, 30, 0, 0});
  double days = ZK_Time::instance()->CalculateMinute() / 1440.0;
  // 14 March 2026 is 20526 whole days after 1 January 1970, and 10:30 adds 10.5 / 24 of a day.
  EXPECT_NEAR(days, 20526 + 10.5 / 24, 1e-9);
}

}  // namespace
}  // namespace tiptoe::test
