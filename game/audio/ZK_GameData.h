#pragma once
// Scene-bound holder of the sound table. A scene may set "_audioData":
// {"_bgm": "Audio/BGM", "_gift": "Audio/OpenGift"}; without one the shipped
// templates are used.
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabRef.h"
#include "game/audio/SAudioData.h"
#include "game/core/Mono_Singleton.h"
#include "game/types/EAudioType.h"

namespace tiptoe {

class ZK_GameData : public Mono_Singleton<ZK_GameData> {
  TIPTOE_COMPONENT(ZK_GameData)

 public:
  SAudioData _audioData;

  /// The sound template of a type: the main music for BGM, the chest-room
  /// music for OpenGift, an empty reference (none) for every other type.
  PrefabRef GetAudioClip(EAudioType type) const;
};

}  // namespace tiptoe
