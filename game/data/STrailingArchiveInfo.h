#pragma once
// Trails the player has, owned by the trail system.
#include <vector>

namespace tiptoe {

struct STrailingArchiveInfo {
  /// The worn trail.
  int _curTrailingID = 0;
  std::vector<int> _trailingUnlockList;
  /// Trails already tried out for a level.
  std::vector<int> _trailingShowList;
  /// Position in the try-out list.
  int _tryOutIndex = 0;

  friend bool operator==(const STrailingArchiveInfo&, const STrailingArchiveInfo&) = default;
};

}  // namespace tiptoe
