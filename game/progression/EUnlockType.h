#pragma once
// How a skin or a trail is obtained; the tables' UnlockType column holds the value.
// Once unlocked, an item's current kind reads DefaultUnlock.
namespace tiptoe {

enum class EUnlockType : int {
  DefaultUnlock = 0,  // unlocked from the start; also the state of anything unlocked
  ChestUnlock = 1,    // only as a reward (chest room, sign-in day, task)
  CoinUnlock1 = 2,    // bought at SkinPrice1, or offered at a discount by the progress bar
  CoinUnlock2 = 3,    // bought at SkinPrice2, or offered at a discount by the progress bar
  SpecialUnlock = 4,  // offered by the progress bar, unlocked by a rewarded ad
  GrantUnlock = 5,    // given at the first start; the agent carries its knife only in these
};

}  // namespace tiptoe
