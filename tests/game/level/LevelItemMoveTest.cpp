/*
 * Steps LevelItemMove in 0.1 s frames and checks where the piece stands after a counted number of
 * them. Make builds a piece from a delay and a list of moves, and the tests read its position
 * between steps. Each move is an offset from where the piece stands when that move begins, so
 * stopping short of one target shifts the next.
 */
#include "game/level/LevelItemMove.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

class LevelItemMoveTest : public GameFixture {
 protected:
  LevelItemMove* Make(float delay, std::vector<LevelItemMoveData> moves, bool active = true) {
    GameObject* go = GameObject::Create("Piece");
    // Kept off until its fields are set, because switching it on starts the delay and the moves.
    go->SetActive(false);
    auto* m = go->AddComponent<LevelItemMove>();
    m->startDelay = delay;
    m->listLevelItemData = std::move(moves);
    go->SetActive(active);
    return m;
  }
};

TEST_F(LevelItemMoveTest, ZeroDelayMovesInTheFrameItIsSwitchedOn) {
  LevelItemMove* m = Make(0, {{{0, 0, 5}, 1}});
  Step(1, 0.1f);
  EXPECT_NEAR(m->transform()->position().z, 0, 1e-6) << "first blend is the start";
  Step(1, 0.1f);
  EXPECT_NEAR(m->transform()->position().z, 0.5, 1e-5);
}

TEST_F(LevelItemMoveTest, SwingsBackAndForthStoppingShortOfEachTarget) {
  LevelItemMove* m = Make(0, {{{0, 0, 5}, 1}, {{0, 0, -5}, 1}});
  Step(11, 0.1f);  // frames 1..10 blend 0.0..0.9 of the first move, frame 11 starts the second
  EXPECT_NEAR(m->transform()->position().z, 4.5, 1e-4);
  EXPECT_EQ(m->_dataIndex, 1);
  // Nine frames bring the second move to blend 0.9, and the tenth starts the first move again, so
  // the index wraps to 0.
  Step(10, 0.1f);
  EXPECT_NEAR(m->transform()->position().z, 4.5 - 4.5, 1e-3);  // 0.9 of -5 from 4.5
  EXPECT_EQ(m->_dataIndex, 0);
}

TEST_F(LevelItemMoveTest, StartDelayAndRestartAfterSwitchingOff) {
  LevelItemMove* m = Make(0.3f, {{{1, 0, 0}, 1}});
  Step(3, 0.1f);
  EXPECT_NEAR(m->transform()->position().x, 0, 1e-6);
  Step(3, 0.1f);
  float x = m->transform()->position().x;
  EXPECT_GT(x, 0);
  m->gameObject()->SetActive(false);
  Step(5, 0.1f);
  EXPECT_EQ(m->transform()->position().x, x) << "a piece switched off stops";
  m->gameObject()->SetActive(true);
  Step(3, 0.1f);
  EXPECT_NEAR(m->transform()->position().x, x, 1e-6) << "waits its delay again, from where it stands";
  Step(2, 0.1f);
  EXPECT_GT(m->transform()->position().x, x);
}

TEST_F(LevelItemMoveTest, DestroyedFloorStopsThePiece) {
  LevelItemMove* m = Make(0, {{{1, 0, 0}, 1}});
  Step(2, 0.1f);
  Destroy(m->gameObject());
  Step(3, 0.1f);
  EXPECT_EQ(world->RoutineCount(), 0u);
}

}  // namespace
}  // namespace tiptoe::test
