#pragma once
// The run being played; not stored. A new one, all zero, starts every run.
namespace tiptoe {

struct SCurrentGameData {
  /// Seconds spent in the playing state during this run.
  float _gameTime = 0;
  /// Revives used in this run.
  int _reviveNum = 0;
  /// Coins picked up in this run (through AddGold).
  int _goldNum = 0;
  /// This run paid a plot package's completion reward.
  bool _isPlotCashing = false;

  friend bool operator==(const SCurrentGameData&, const SCurrentGameData&) = default;
};

}  // namespace tiptoe
