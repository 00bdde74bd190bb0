#pragma once
// One skin in memory, built from its TableSkin row.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "game/progression/EUnlockType.h"

namespace tiptoe {

struct SSkinInfo {
  /// The row's Uid: the skin's identity everywhere.
  int _uid = 0;
  /// The row's kind; never changes.
  EUnlockType _initialUnlockType = EUnlockType::DefaultUnlock;
  /// The row's kind while locked, DefaultUnlock once unlocked.
  EUnlockType _unlockType = EUnlockType::DefaultUnlock;
  /// "Image/Icon/Skin/" + SkinIcon; null when the file is missing.
  std::shared_ptr<Texture> _icon;
  /// Resource path of the character template: "Prefab/Character/" + SkinPrefab.
  std::string _skinSite;
  /// "Image/Icon/Skin/" + BossSkin; loaded with the skin, shown nowhere.
  std::shared_ptr<Texture> _bossIcon;

  bool IsLocked() const { return _unlockType != EUnlockType::DefaultUnlock; }
};

}  // namespace tiptoe
