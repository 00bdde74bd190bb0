// From the second chapter on, a player may well wear a bought or dropped skin,
// which carries no knife: every main-line floor from level 11 must be won
// without it too, so the knife is a short cut and never the only way through.
#include "game/progression/ZK_SkinSystem.h"
#include "game/props/MC_Knife.h"
#include "tests/game/level/GameRun.h"
#include "tests/game/level/ShippedFloors.h"

namespace tiptoe::test {
namespace {

using S = EGameState;

std::vector<ShippedFloorRow> LaterMainLineWalks() {
  std::vector<ShippedFloorRow> rows;
  for (const ShippedFloorRow& row : ShippedFloorRows(false))
    if (row.options.level >= 11) rows.push_back(row);
  return rows;
}

class MainLineWithoutKnifeTest : public GameRun, public ::testing::WithParamInterface<ShippedFloorRow> {};

TEST_P(MainLineWithoutKnifeTest, TheWinningFingerNeedsNoKnife) {
  Boot(GetParam().options, GetParam().finger);
  ASSERT_TRUE(StepUntilState(S::Playing, 100));
  ZK_SkinSystem::instance()->SetCurSkinID(1);  // a default skin, not a granted one
  ASSERT_FALSE(ZK_Character::existing()->_knife->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return game().GameState() == S::SettlementSucceed || game().GameState() == S::Revive; }, 900));
  EXPECT_EQ(game().GameState(), S::SettlementSucceed);
}

INSTANTIATE_TEST_SUITE_P(Floors, MainLineWithoutKnifeTest, ::testing::ValuesIn(LaterMainLineWalks()),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
}  // namespace tiptoe::test
