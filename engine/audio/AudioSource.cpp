/*
 * Keeps playback state from frame time and mirrors it to a mixer channel when an AudioSystem
 * exists. Play, Pause, UnPause and Stop change the state first-hand and pass the channel on
 * together with this source, so the system can ignore a channel that has gone to another one.
 * Update moves the clip's time on, counts one-shots down and ends a clip that does not loop.
 * Enabling and disabling lead into Play and Stop, and the field table at the end connects the
 * members to content.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

namespace tiptoe {
namespace {
// The most one-shots of one source that are followed at a time; older ones
// play on but stop counting.
constexpr size_t kMaxOneShots = 8;
}  // namespace

AudioSource::~AudioSource() {
  if (AudioSystem* audio = AudioSystem::Current()) {
    // Channels are held under this object's address, so the followed ones are given up before it
    // goes away.
    audio->Stop(_channel, this);
    for (const OneShot& s : _oneShots) audio->Stop(s.channel, this);
  }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves its playback undisturbed.
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetVolume(_channel, EffectiveVolume(), this);
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetVolume(_channel, EffectiveVolume(), this);
}

void AudioSource::Play() {
  if (!_clip || !isActiveAndEnabled()) return;
  AudioSystem* audio = AudioSystem::Current();
  // The old channel must be given up before its number is overwritten, or its sound would play on
  // with nothing to stop it.
  if (audio) audio->Stop(_channel, this);
  // Without a system, or when no channel can be had, this is -1; the state below is set all the
  // same, so timing does not depend on sound.
  _channel = audio ? audio->Start(*_clip, _loop, EffectiveVolume(), this) : -1;
  _playing = true;
  _paused = false;
  _time = 0;
}

void AudioSource::Stop() {
  if (AudioSystem* audio = AudioSystem::Current()) {
    audio->Stop(_channel, this);
    for (const OneShot& s : _oneShots) audio->Stop(s.channel, this);
  }
  _channel = -1;
  _oneShots.clear();
  _playing = false;
  _paused = false;
  _time = 0;
}

void AudioSource::Pause() {
  if (!_playing || _paused) return;
  _paused = true;
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetPaused(_channel, true, this);
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetPaused(_channel, false, this);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  AudioSystem* audio = AudioSystem::Current();
  int channel = audio ? audio->Start(*clip, false, EffectiveVolume() * volumeScale, this) : -1;
  // Entries are added at the back, so the first is the one started earliest.
  if (_oneShots.size() >= kMaxOneShots) _oneShots.erase(_oneShots.begin());
  _oneShots.push_back({clip->length(), channel});
}

// A paused clip alone reads as not playing, but a one-shot still running makes this true.
bool AudioSource::isPlaying() const { return (_playing && !_paused) || !_oneShots.empty(); }

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  const float dt = Time::deltaTime();
  if (!_oneShots.empty()) {
    // One-shots count down even while the clip is paused, since Pause holds only the clip's own
    // channel.
    for (OneShot& s : _oneShots) s.left -= dt;
    std::erase_if(_oneShots, [](const OneShot& s) { return s.left <= 0; });
  }
  if (!_playing || _paused || !_clip) return;
  _time += dt;
  const float length = _clip->length();
  if (_loop) {
    // Takes off every whole pass at once, so a long frame still lands at the right place: with
    // length 0.5 and time 1.7, three passes (1.5) go and 0.2 remains. The length test keeps an
    // empty clip from dividing by zero.
    if (length > 0 && _time >= length) _time -= length * static_cast<float>(static_cast<int>(_time / length));
  } else if (_time >= length) {
    // The clip is over: the state says so now, whatever the device is doing.
    if (AudioSystem* audio = AudioSystem::Current()) audio->Stop(_channel, this);
    _channel = -1;
    _playing = false;
    _time = 0;
  }
}

namespace {
// SetVolume bends a volume into 0..1; content gets told instead.
const char* CheckVolume(const float& v) { return v >= 0 && v <= 1 ? nullptr : "volume must lie in 0..1"; }
}  // namespace

// A friend of AudioSource, so the table can point at its private members.
struct AudioSourceFields {
  static void Describe(ComponentType<AudioSource>& t) {
    t.Custom("clip", [](AudioSource& s, const JsonValue& v, FieldContext&, std::string& error) {
      if (v.IsNull()) {
        s.SetClip(nullptr);
        return true;
      }
      if (!v.IsString()) {
        error = "expected an audio clip resource path";
        return false;
      }
      // A path that fails to load is reported as an error and leaves the source's present clip in
      // place.
      auto clip = AudioClip::Load(v.AsString());
      if (!clip) {
        error = "no audio clip \"" + v.AsString() + "\"";
        return false;
      }
      s.SetClip(std::move(clip));
      return true;
    });
    t.Field("volume", &AudioSource::_volume, &CheckVolume);
    t.Field("loop", &AudioSource::_loop);
    t.Field("playOnAwake", &AudioSource::_playOnAwake);
    t.Field("mute", &AudioSource::_mute);
    t.Field("spatialBlend", &AudioSource::_spatialBlend);
    t.Field("pitch", &AudioSource::_pitch);
  }
};

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::AudioSource, [](auto& t) { tiptoe::AudioSourceFields::Describe(t); })
