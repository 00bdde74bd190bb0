#pragma once
// SDL_mixer's entry points, taken the first time a sound device opens. Where
// the build loads the library at run time (TIPTOE_MIXER_LIBRARY names it), a
// run that never opens a device never loads it: the codecs and synths it
// links would otherwise cost the dynamic loader a few milliseconds on every
// start, headless runs, tests and tools included. Elsewhere the entries are
// the linked functions themselves.
#include <SDL2/SDL_mixer.h>

namespace tiptoe {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;

  /// The mixer, loaded on the first call; nullptr when it cannot be loaded
  /// (SDL_GetError says why; later calls answer the same without retrying).
  static const MixerLibrary* Load();
  /// The mixer once Load() has succeeded; callers reach it only with a device open.
  static const MixerLibrary& Loaded();
};

}  // namespace tiptoe
