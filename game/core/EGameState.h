#pragma once
// States of the game loop. The numbers are compared in several places.
namespace tiptoe {

enum class EGameState {
  None = 0,
  GameMain = 1,
  SelectLevel = 2,
  Playing = 3,
  GamePassing = 4,
  Revive = 5,
  Pause = 6,
  Settlement = 7,
  SettlementSucceed = 8,
  Loading = 9,
};

}  // namespace tiptoe
