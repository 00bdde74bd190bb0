#pragma once
// The kind of a reward handed out outside a level; the tables store the value.
namespace tiptoe {

enum class ERewardType : int {
  Gold = 0,      // value: a number of coins
  Skin = 1,      // value: a skin Uid
  Trailing = 2,  // value: a trail ID
};

}  // namespace tiptoe
