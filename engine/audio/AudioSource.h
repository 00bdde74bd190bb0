#pragma once
// Plays clips on an object. State is kept by the source itself, from the
// frame time, so isPlaying() and time() read the same with or without a sound
// device: a clip that does not loop stops once its length has played. Like
// the usual engine rule, disabling the source (or its object) stops it and
// enabling it plays the clip again when "playOnAwake" is set. Sounds are 2D;
// spatialBlend is kept for content but not applied.
//
// Template fields: "clip" (resource path, ".wav"), "volume" (1), "loop"
// (false), "playOnAwake" (true), "mute" (false), "spatialBlend" (0), "pitch" (1).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class AudioClip;

class AudioSource : public Component {
  TIPTOE_COMPONENT(AudioSource)

 public:
  ~AudioSource() override;

  /// The shared clip Play starts; none until set.
  const std::shared_ptr<AudioClip>& clip() const { return _clip; }
  /// Changing the clip stops what is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  /// 0..1 (SetVolume clamps), times the master volume.
  float volume() const { return _volume; }
  void SetVolume(float volume);
  /// Whether Play's clip starts over when it ends.
  bool loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  /// Whether enabling the source plays its clip.
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool on) { _playOnAwake = on; }
  /// Silences the source without losing its volume.
  bool mute() const { return _mute; }
  void SetMute(bool mute);
  /// Kept from content (0 flat .. 1 fully 3D); the mixer plays every sound flat.
  float spatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend) { _spatialBlend = blend; }
  /// Kept from content (1 normal); the mixer plays every clip at its own pitch.
  float pitch() const { return _pitch; }
  void SetPitch(float pitch) { _pitch = pitch; }

  /// Starts the clip from the beginning (restarting it if it plays); nothing
  /// without a clip or while the source is not active and enabled.
  void Play();
  /// Ends the clip and every one-shot; time goes back to 0.
  void Stop();
  /// Holds a playing clip where it is; UnPause goes on from there.
  void Pause();
  void UnPause();
  /// Plays `clip` once over whatever plays, at volume x `volumeScale`; it
  /// counts towards isPlaying() until it ends. Stop() ends these too.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

  /// The clip or a one-shot is playing (not paused).
  bool isPlaying() const;
  /// True between Pause and UnPause (or Stop).
  bool isPaused() const { return _paused; }
  /// Seconds into the clip.
  float time() const { return _time; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend struct AudioSourceFields;
  struct OneShot {
    float left;
    int channel;
  };
  float EffectiveVolume() const { return _mute ? 0.f : _volume; }

  std::shared_ptr<AudioClip> _clip;
  float _volume = 1;
  bool _loop = false;
  bool _playOnAwake = true;
  bool _mute = false;
  float _spatialBlend = 0;
  float _pitch = 1;

  bool _playing = false;
  bool _paused = false;
  float _time = 0;
  int _channel = -1;
  std::vector<OneShot> _oneShots;
};

}  // namespace tiptoe
