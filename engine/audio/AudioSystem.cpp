/*
 * Opens the sound device and records which source holds each mixer channel and at what volume. The
 * newest system becomes the current one even when no device opens; Start then returns -1 and the
 * other channel calls do nothing. Start enters the owner, and Stop, SetPaused and SetVolume go
 * through Owns before touching a channel. Volumes are stored without the master volume, so a
 * change of master can be applied to them afresh.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace tiptoe {
namespace {
constexpr int kChannels = 32;
AudioSystem* gCurrent = nullptr;

bool IsSilentDriverRequested() {
  const char* driver = SDL_getenv("SDL_AUDIODRIVER");
  return driver && SDL_strcasecmp(driver, "dummy") == 0;
}
}  // namespace

AudioSystem::AudioSystem(bool openDevice) {
  gCurrent = this;
  if (!openDevice || IsSilentDriverRequested()) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound device (") + SDL_GetError() + "); playing silently");
    return;
  }
  const MixerLibrary* mixer = MixerLibrary::Load();
  if (!mixer || mixer->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("no sound device (") + Mix_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  _device = true;
  mixer->AllocateChannels(kChannels);
  _owners.assign(kChannels, nullptr);
  _volumes.assign(kChannels, 1.f);
}

AudioSystem::~AudioSystem() {
  if (_device) {
    // The order matters: -1 halts every channel, so no chunk is playing when it is freed, and the
    // chunks are freed while the mixer is still open.
    MixerLibrary::Loaded().HaltChannel(-1);
    AudioClip::ReleaseAllChunks();
    MixerLibrary::Loaded().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // A system created later may already have taken this place, and must keep it.
  if (gCurrent == this) gCurrent = nullptr;
}

AudioSystem* AudioSystem::Current() { return gCurrent; }

void AudioSystem::SetMasterVolume(float volume) {
  _masterVolume = std::clamp(volume, 0.f, 1.f);
  if (!_device) return;
  for (int c = 0; c < kChannels; ++c)
    if (_owners[c]) MixerLibrary::Loaded().Volume(c, static_cast<int>(_volumes[c] * _masterVolume * MIX_MAX_VOLUME));
}

bool AudioSystem::Owns(int channel, const AudioSource* owner) const {
  // The device test comes first because the tables are empty without one. A channel that ended by
  // itself can be reused by Start, which overwrites the owner, so the earlier source's calls fail
  // here.
  return _device && channel >= 0 && channel < kChannels && _owners[channel] == owner;
}

int AudioSystem::Start(AudioClip& clip, bool loop, float volume, const AudioSource* owner) {
  if (!_device) return -1;
  Mix_Chunk* chunk = clip.Chunk();
  if (!chunk) return -1;
  // The first -1 asks for any free channel; the last argument counts repeats, -1 for endless and 0
  // for a single pass.
  int channel = MixerLibrary::Loaded().PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return -1;
  _owners[channel] = owner;
  _volumes[channel] = std::clamp(volume, 0.f, 1.f);
  // The mixer's full volume is 128, so 0.5 at a master volume of 0.5 gives 32.
  MixerLibrary::Loaded().Volume(channel, static_cast<int>(_volumes[channel] * _masterVolume * MIX_MAX_VOLUME));
  return channel;
}

void AudioSystem::Stop(int channel, const AudioSource* owner) {
  if (!Owns(channel, owner)) return;
  MixerLibrary::Loaded().HaltChannel(channel);
  _owners[channel] = nullptr;
}

void AudioSystem::SetPaused(int channel, bool paused, const AudioSource* owner) {
  if (!Owns(channel, owner)) return;
  if (paused) MixerLibrary::Loaded().Pause(channel);
  else MixerLibrary::Loaded().Resume(channel);
}

void AudioSystem::SetVolume(int channel, float volume, const AudioSource* owner) {
  if (!Owns(channel, owner)) return;
  _volumes[channel] = std::clamp(volume, 0.f, 1.f);
  MixerLibrary::Loaded().Volume(channel, static_cast<int>(_volumes[channel] * _masterVolume * MIX_MAX_VOLUME));
}

}  // namespace tiptoe
