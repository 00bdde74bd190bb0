#pragma once
// The game's sound table: the templates of the two music tracks.
#include "engine/resources/PrefabRef.h"

namespace tiptoe {

struct SAudioData {
  /// The main music, for play and menus.
  PrefabRef _bgm{"Audio/BGM"};
  /// The chest-room music.
  PrefabRef _gift{"Audio/OpenGift"};
};

}  // namespace tiptoe
