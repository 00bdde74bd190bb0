/*
 * Plays music and effects with pooled ZK_Sound objects. Both paths take an object through
 * PlaySound, which copies the template's settings to its source, and then consult the archive's
 * switches. Music is remembered in _bgmAudio so it can be replaced or switched; effects are only
 * parented under the audio object.
 */
#include "game/audio/ZK_AudioPlayback.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_ResourcePool.h"

namespace tiptoe {

void ZK_AudioPlayback::Init() {
  EnsureAudioObject();
}

void ZK_AudioPlayback::EnsureAudioObject() {
  // Play2D and AudioOnOff also call this, so they work even before Init.
  if (_audioObject) return;
  GameObject* child = GameObject::Create("AudioObject", transform());
  _audioObject = Ref<GameObject>(child);
}

ZK_Sound* ZK_AudioPlayback::PlaySound(const PrefabRef& clip, bool start) {
  ZK_Sound* sound = ZK_ResourcePool::instance()->TakeObject<ZK_Sound>(clip);
  if (!sound) return nullptr;
  if (AudioSource* source = sound->_source) {
    source->SetClip(sound->_clip);
    source->SetVolume(sound->_volume);
    source->SetLoop(sound->_isLoop);
    if (start) source->Play();
  }
  return sound;
}

ZK_Sound* ZK_AudioPlayback::Play2D_BGM(const PrefabRef& clip, EAudioType type) {
  if (ZK_Sound* old = _bgmAudio.Get()) old->Resource_Destory();
  // Cleared before the take, so a failed PlaySound leaves no stale music reference.
  _bgmAudio = Ref<ZK_Sound>();
  ZK_Sound* sound = PlaySound(clip);
  if (sound) {
    _bgmAudio = Ref<ZK_Sound>(sound);
    sound->transform()->SetParent(transform(), false);
    if (ZK_CoreData::instance()->BGMAudioOn()) {
      sound->gameObject()->SetActive(true);
      sound->RefreshAudio();
    } else {
      sound->gameObject()->SetActive(false);
      sound->StopAudio();
    }
  }
  // For other types null does not mean silence: the track is still recorded and may be playing.
  return type == EAudioType::BGM ? sound : nullptr;
}

ZK_Sound* ZK_AudioPlayback::Play2D(const PrefabRef& clip) {
  EnsureAudioObject();
  // Set up without starting, so a one-shot refused below is never heard; RefreshAudio starts the
  // accepted ones.
  ZK_Sound* sound = PlaySound(clip, false);
  if (!sound) return nullptr;
  if (!ZK_CoreData::instance()->AudioOn() && !sound->_isLoop) {
    // Taken only to learn whether it loops; it goes straight back unheard.
    sound->Resource_Destory();
    return nullptr;
  }
  sound->transform()->SetParent(_audioObject->transform(), false);
  sound->RefreshAudio();
  return sound;
}

void ZK_AudioPlayback::AudioOnOff(bool set) {
  EnsureAudioObject();
  _audioObject->SetActive(set);
}

void ZK_AudioPlayback::BGMOnOff(bool set, bool tempPlay) {
  ZK_Sound* music = _bgmAudio.Get();
  if (!music) return;
  music->gameObject()->SetActive(set);
  if (!tempPlay) music->StopAudio();
  // Switched back on, the music is heard again (a source does not restart by
  // itself when its object comes back).
  if (set && tempPlay && music->_source && !music->_source->isPlaying()) music->RefreshAudio();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_AudioPlayback, nullptr)
