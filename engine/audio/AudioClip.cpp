/*
 * Measures a WAV with SDL when the clip is made, keeps the file's bytes, and has the mixer decode
 * them only once a device is open. Load looks in a cache keyed by resource path and builds new
 * clips through FromWav. The constructor and destructor keep each clip on a shared list, which
 * ReleaseAllChunks walks to free the mixer's copies before the device closes. The bytes stay, so
 * Chunk can decode them again for a later device.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/EngineStateRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace tiptoe {
namespace {
// Every clip alive, so a closing device can take its chunks back.
std::vector<AudioClip*>& Live() {
  static std::vector<AudioClip*> live;
  return live;
}
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  // The list of live clips is made first so that it is destroyed after the
  // cache at exit: the cached clips take themselves off it as they go.
  Live();
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  return cache;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::string bytes, float length, int frequency, int channels)
    : _name(std::move(name)), _bytes(std::move(bytes)), _length(length), _frequency(frequency), _channels(channels) {
  Live().push_back(this);
}

AudioClip::~AudioClip() {
  ReleaseChunk();
  std::erase(Live(), this);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string bytes, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec wav{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
    error = std::string("not a readable WAV (") + SDL_GetError() + ")";
    return nullptr;
  }
  // The samples were decoded only to learn their format and size; the clip keeps the file's bytes
  // instead.
  SDL_FreeWAV(buffer);
  const int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * std::max<int>(wav.channels, 1);
  // Whole frames divided by the sample rate: 176400 bytes of 16-bit stereo are 44100 frames of 4
  // bytes, which at 44100 Hz last 1 second. A zero rate gives length 0 instead of a division by
  // zero.
  const float seconds = wav.freq > 0 && frameBytes > 0
                            ? static_cast<float>(length / static_cast<Uint32>(frameBytes)) / static_cast<float>(wav.freq)
                            : 0.f;
  return std::make_shared<AudioClip>(std::move(name), std::move(bytes), seconds, wav.freq, wav.channels);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  auto file = Resources::FilePath(resourcePath, ".wav");
  const std::string shown = std::string(resourcePath) + ".wav";
  if (!file) {
    Log::Error("audio clip " + shown + ": bad resource path");
  } else {
    std::string error;
    if (auto bytes = ReadFile(*file, kMaxMediaFileBytes, &error)) {
      clip = FromWav(std::string(resourcePath), std::move(*bytes), error);
      if (!clip) Log::Error("audio clip " + shown + ": " + error);
    } else {
      Log::Error("audio clip " + shown + ": " + error);
    }
  }
  // A failed load is cached as null too, so a missing file is read and logged once, until
  // ClearCache.
  cache.emplace(std::string(resourcePath), clip);
  return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }
namespace {
const bool kStateReset = EngineStateRegistry::Add(&AudioClip::ClearCache);
}  // namespace

Mix_Chunk* AudioClip::Chunk() {
  // A failed decode is remembered, so the error is logged once. Having no device is not, so a
  // later call can still succeed.
  if (_chunk || _chunkFailed) return _chunk;
  AudioSystem* audio = AudioSystem::Current();
  if (!audio || !audio->hasDevice()) return nullptr;
  _chunk = MixerLibrary::Loaded().LoadWAV_RW(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())), 1);
  if (!_chunk) {
    _chunkFailed = true;
    Log::Error("audio clip " + _name + ": the mixer cannot take it (" + Mix_GetError() + ")");
  }
  return _chunk;
}

void AudioClip::ReleaseChunk() {
  if (_chunk) MixerLibrary::Loaded().FreeChunk(_chunk);
  _chunk = nullptr;
  // Clearing the failure as well lets the clip be tried again on the next device.
  _chunkFailed = false;
}

void AudioClip::ReleaseAllChunks() {
  for (AudioClip* clip : Live()) clip->ReleaseChunk();
}

}  // namespace tiptoe
