#pragma once
// Item-guide flags. The archive keeps a slot for them that the game leaves empty.
namespace tiptoe {

struct SNewbieGuideInfo {
  bool _unlockGun = false;
  bool _unlockReducer = false;
  bool _unlockPotion = false;

  friend bool operator==(const SNewbieGuideInfo&, const SNewbieGuideInfo&) = default;
};

}  // namespace tiptoe
