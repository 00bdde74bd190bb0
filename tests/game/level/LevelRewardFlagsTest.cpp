// The key card and the money box a main-line level shows are switched on by
// its TableLevelOrder flags, but only if its floor places one: a flag without
// the piece shows the player nothing, and a piece without its flag is switched
// off for good. Each shipped main-line floor must agree with its flags.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/resources/Template.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {
namespace {

int CountComponents(const TemplateNode& node, std::string_view typeName) {
  int n = 0;
  for (const TemplateComponent& c : node.components)
    if (c.type && c.type->name == typeName) ++n;
  for (const TemplateNode& child : node.children) n += CountComponents(child, typeName);
  return n;
}

class LevelRewardFlagsTest : public GameRun {};

TEST_F(LevelRewardFlagsTest, EveryShippedMainLineFloorPlacesExactlyTheRewardsItsLevelIsFlaggedFor) {
  Boot();
  ASSERT_TRUE(StepUntilState(EGameState::GameMain, 100));
  int floors = 0;
  for (const SLevelInfo& level : scene()._levelList) {
    // Floors of chapters still being built are checked once they ship.
    if (!std::filesystem::exists(Resources::Root() / (level._levelPrefab + ".json"))) continue;
    auto floor = Templates::Load(level._levelPrefab);
    ASSERT_TRUE(floor) << level._levelPrefab;
    ++floors;
    SCOPED_TRACE("level " + std::to_string(level._id) + " (" + level._levelPrefab + ")");
    EXPECT_EQ(CountComponents(floor->root, "ZK_Prop_RewardKey"), level._isShowCard ? 1 : 0) << "key cards";
    EXPECT_EQ(CountComponents(floor->root, "MC_Prop_MoneyBox"), level._isShowMoneyBox ? 1 : 0) << "money boxes";
  }
  EXPECT_GE(floors, 20) << "the first two chapters' floors were not found";
}

}  // namespace
}  // namespace tiptoe::test
