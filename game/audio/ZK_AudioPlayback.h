#pragma once
// The game's audio player (persistent): the one music track now playing, a
// child "AudioObject" under which every 2D sound effect plays, and the two
// switches of the player's archive (effects on/off, music on/off).
//
// Music lives directly under the player, not under "AudioObject", so turning
// effects off leaves the music alone. Starting a music track always gives the
// previous one back to the pool first, so at most one music object exists.
//
// The archive's switch setters call AudioOnOff / BGMOnOff once the player exists.
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabRef.h"
#include "game/audio/ZK_Sound.h"
#include "game/core/Mono_Singleton_DontDestroyOnLoad.h"
#include "game/types/EAudioType.h"

namespace tiptoe {

class ZK_AudioPlayback : public Mono_Singleton_DontDestroyOnLoad<ZK_AudioPlayback> {
  TIPTOE_COMPONENT(ZK_AudioPlayback)

 public:
  /// The music now playing (none before the first track).
  Ref<ZK_Sound> _bgmAudio;
  /// Parent of every 2D sound effect.
  Ref<GameObject> _audioObject;

  /// Creates the child "AudioObject".
  /// Once, at start-up, before the music starts.
  void Init();

  /// Starts `clip` as the music (muted and stopped while the archive's music
  /// switch is off); returns it for BGM, none for any other type.
  ZK_Sound* Play2D_BGM(const PrefabRef& clip, EAudioType type);
  /// Plays a 2D sound effect under "AudioObject". With effects switched off a
  /// one-shot plays nothing (none); a looping sound still plays.
  ZK_Sound* Play2D(const PrefabRef& clip);

  /// Switches "AudioObject", and every effect under it, on or off.
  void AudioOnOff(bool set);
  /// Switches the music object on or off; with `tempPlay` false its source is also stopped.
  void BGMOnOff(bool set, bool tempPlay);

 private:
  /// Takes an object of the template from the pool and starts its source
  /// with the template's clip, volume and looping; `start` false only sets it up.
  ZK_Sound* PlaySound(const PrefabRef& clip, bool start = true);
  void EnsureAudioObject();
};

}  // namespace tiptoe
