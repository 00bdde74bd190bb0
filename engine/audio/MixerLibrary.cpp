/*
 * Fills one shared table of SDL2_mixer functions, either looked up at run time in the library
 * TIPTOE_MIXER_LIBRARY names or taken from the linked ones. Load does this once and repeats the
 * outcome to later callers. Loaded hands out the same table and expects Load to have succeeded
 * before.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL2/SDL.h>

#include <cassert>
#include <string>

namespace tiptoe {
namespace {

MixerLibrary gMixer;
bool gTried = false;
bool gLoaded = false;
std::string gError;  // why loading failed, said again to every later caller

#ifdef TIPTOE_MIXER_LIBRARY
// Looks up one function and casts it to the type of its table entry. False for a missing one ends
// the chain of calls in Fill there.
template <typename Fn>
bool Take(void* library, const char* name, Fn& entry) {
  entry = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
  return entry != nullptr;
}

bool Fill(MixerLibrary& m) {
  void* library = SDL_LoadObject(TIPTOE_MIXER_LIBRARY);
  if (!library) return false;
  const bool all = Take(library, "Mix_OpenAudio", m.OpenAudio) && Take(library, "Mix_CloseAudio", m.CloseAudio) &&
                   Take(library, "Mix_AllocateChannels", m.AllocateChannels) &&
                   Take(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) && Take(library, "Mix_FreeChunk", m.FreeChunk) &&
                   Take(library, "Mix_PlayChannel", m.PlayChannel) &&
                   Take(library, "Mix_HaltChannel", m.HaltChannel) && Take(library, "Mix_Pause", m.Pause) &&
                   Take(library, "Mix_Resume", m.Resume) && Take(library, "Mix_Volume", m.Volume);
  if (!all) {
    // SDL_LoadFunction has said which entry is missing; unloading keeps that message.
    const std::string why = SDL_GetError();
    SDL_UnloadObject(library);
    SDL_SetError("%s: %s", TIPTOE_MIXER_LIBRARY, why.c_str());
  }
  // On success the library stays loaded, because the table now points into it.
  return all;
}
#else
bool Fill(MixerLibrary& m) {
  m.OpenAudio = &Mix_OpenAudio;
  m.CloseAudio = &Mix_CloseAudio;
  m.AllocateChannels = &Mix_AllocateChannels;
  m.LoadWAV_RW = &Mix_LoadWAV_RW;
  m.FreeChunk = &Mix_FreeChunk;
  m.PlayChannel = &Mix_PlayChannel;
  m.HaltChannel = &Mix_HaltChannel;
  m.Pause = &Mix_Pause;
  m.Resume = &Mix_Resume;
  m.Volume = &Mix_Volume;
  return true;
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Load() {
  if (!gTried) {
    // Set before the attempt and never cleared, so a failed load is not tried again.
    gTried = true;
    gLoaded = Fill(gMixer);
    if (!gLoaded) gError = SDL_GetError();
  }
  // Other SDL calls may have replaced the message since, and callers read the reason through
  // Mix_GetError, which is SDL's own error text.
  if (!gLoaded) SDL_SetError("%s", gError.c_str());
  return gLoaded ? &gMixer : nullptr;
}

const MixerLibrary& MixerLibrary::Loaded() {
  assert(gLoaded && "the mixer is used before a device opened");
  return gMixer;
}

}  // namespace tiptoe
