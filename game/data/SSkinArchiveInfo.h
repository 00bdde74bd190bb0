#pragma once
// Skins the player has, owned by the skin system.
#include <vector>

namespace tiptoe {

struct SSkinArchiveInfo {
  /// Uid of the worn skin.
  int _curSkinID = 1;
  /// Uids of the unlocked skins.
  std::vector<int> _skinUnlockList;
  /// Fill of the progress-skin bar, 0..1.
  float _SkinProgress = 0;
  /// Number of progress-skin draws made.
  int _SkinDropIndex = 0;

  friend bool operator==(const SSkinArchiveInfo&, const SSkinArchiveInfo&) = default;
};

}  // namespace tiptoe
