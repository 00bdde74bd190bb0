#pragma once
// The sound device of a world, through SDL2_mixer. Created with the world's
// systems (world.AddSystem<AudioSystem>()); with no device (SDL_AUDIODRIVER
// unset on a machine without sound, a failing driver, or `openDevice` false)
// it logs one line and stays silent, while audio sources keep their state
// (playing, time, end of clip) exactly as they would with sound.
// SDL_AUDIODRIVER=dummy asks for a device that plays into nothing: the
// system then opens none at all, since the mixer thread would only cost
// start-up and a wait at exit. Headless runs open no device either.
#include <vector>

#include "engine/core/WorldSystem.h"

namespace tiptoe {

class AudioClip;
class AudioSource;

class AudioSystem : public WorldSystem {
 public:
  /// Opens the sound device when asked; without one every source is silent but keeps time.
  explicit AudioSystem(bool openDevice = true);
  ~AudioSystem() override;

  /// The system that exists now, or nullptr (then every source is silent).
  static AudioSystem* Current();
  /// True when a sound device is open.
  bool hasDevice() const { return _device; }

  /// Volume of everything, 0..1.
  float masterVolume() const { return _masterVolume; }
  void SetMasterVolume(float volume);

  // ---- used by AudioSource ----
  /// Starts `clip` on a free channel for `owner`; -1 when silent or no channel is free.
  int Start(AudioClip& clip, bool loop, float volume, const AudioSource* owner);
  /// The calls below ignore a channel that `owner` no longer holds.
  void Stop(int channel, const AudioSource* owner);
  /// Pauses or resumes, and sets the volume (0..1, before the master volume) of a channel.
  void SetPaused(int channel, bool paused, const AudioSource* owner);
  void SetVolume(int channel, float volume, const AudioSource* owner);

 private:
  bool Owns(int channel, const AudioSource* owner) const;

  bool _device = false;
  float _masterVolume = 1;
  std::vector<const AudioSource*> _owners;  // per mixer channel
  std::vector<float> _volumes;              // per channel, before the master volume
};

}  // namespace tiptoe
