/*
 * Plays one pooled sound and times its return to the pool. Resource_Activate marks the sound live
 * and, for a one-shot, loads the countdown from the clip's length; Update then runs it down and
 * gives the object back.
 */
#include "game/audio/ZK_Sound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tiptoe {

void ZK_Sound::FindSource() {
  // Searches only while no source is known, so Awake and Resource_Awake may run in either order.
  if (!_source) _source = gameObject()->GetComponent<AudioSource>();
}

void ZK_Sound::Awake() { FindSource(); }

void ZK_Sound::Resource_Awake() {
  FindSource();
  if (!_source) Log::Error("sound " + gameObject()->name() + " has no audio source and stays silent");
}

void ZK_Sound::RefreshAudio() {
  if (_source) _source->Play();
}

void ZK_Sound::StopAudio() {
  if (_source) _source->Stop();
}

bool ZK_Sound::DoUpdate(float) { return true; }

void ZK_Sound::Resource_Activate() {
  gameObject()->SetActive(true);
  _isLive = true;
  // Without a clip the countdown starts at 0, which is not yet below zero, so the first Update
  // passes and a later one gives the object back.
  if (!_isLoop) _liveTime = _clip ? _clip->length() : 0.f;
}

void ZK_Sound::Resource_Hide() { gameObject()->SetActive(false); }

void ZK_Sound::Update() {
  if (_isLoop || !_isLive) return;
  // Tested before this frame's time is taken off: with 0.25 left and frames of 0.25, the countdown
  // goes to 0, then to -0.25, and the Update after that gives the sound back.
  if (_liveTime < 0) Resource_Destory();
  _liveTime -= Time::deltaTime();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Sound, [](auto& t) {
  t.Custom("_clip", [](tiptoe::ZK_Sound& s, const tiptoe::JsonValue& v, tiptoe::FieldContext&, std::string& error) {
    if (v.IsNull()) {
      s._clip = nullptr;
      return true;
    }
    if (!v.IsString()) {
      error = "expected an audio clip resource path";
      return false;
    }
    s._clip = tiptoe::AudioClip::Load(v.AsString());
    if (!s._clip) {
      error = "no audio clip \"" + v.AsString() + "\"";
      return false;
    }
    return true;
  });
  t.Field("_isLoop", &tiptoe::ZK_Sound::_isLoop);
  t.Field("_volume", &tiptoe::ZK_Sound::_volume);
});
