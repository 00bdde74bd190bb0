#pragma once
// Main-line progress, owned by the level catalogue.
namespace tiptoe {

struct SLevelUnlockInfo {
  /// Number of main-line levels passed.
  int _curLevelIndex = 0;
  /// _curLevelIndex when a key card was last picked up; -1 before the first.
  int _cardIndex = -1;
  /// _curLevelIndex when a money box was last broken; -1 before the first.
  int _moneyBoxIndex = -1;

  friend bool operator==(const SLevelUnlockInfo&, const SLevelUnlockInfo&) = default;
};

}  // namespace tiptoe
