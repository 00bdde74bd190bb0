#pragma once
// One trail in memory, built from its TableTrailing row.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "game/progression/EUnlockType.h"

namespace tiptoe {

struct STrailingInfo {
  /// The row's ID: the trail's identity.
  int _id = 0;
  /// Text ID of the trail's name.
  int _nameID = 0;
  /// The row's kind while locked, DefaultUnlock once unlocked.
  EUnlockType _unlockType = EUnlockType::DefaultUnlock;
  /// The row's kind; never changes.
  EUnlockType _initialUnlockType = EUnlockType::DefaultUnlock;
  /// "Image/Icon/Trailing/" + TrailingIcon; null when the file is missing.
  std::shared_ptr<Texture> _icon;
  /// Resource path of the effect template: "Prefab/Effect/" + TrailingPrefab.
  std::string _trailingSite;

  bool IsLocked() const { return _unlockType != EUnlockType::DefaultUnlock; }
};

}  // namespace tiptoe
