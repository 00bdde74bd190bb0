#pragma once
// One pooled sound: a template per sound ("Audio/BGM" and so on) with this
// component and an AudioSource on its root. The audio player takes it from
// the resource pool, hands the clip, volume and looping to the source and
// starts it; a one-shot gives itself back to the pool one frame after its
// clip has ended, a looping one stays until its owner gives it back.
//
// Template fields: "_clip" (resource path of a WAV, "Audio/Clips/BGM"),
// "_isLoop" (false), "_volume" (1).
#include <memory>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/ZK_ObjectBase.h"

namespace tiptoe {

class AudioClip;
class AudioSource;

class ZK_Sound : public ZK_ObjectBase {
  TIPTOE_COMPONENT(ZK_Sound)

 public:
  std::shared_ptr<AudioClip> _clip;
  bool _isLoop = false;
  float _volume = 1;
  AudioSource* _source = nullptr;
  bool _isLive = false;
  float _liveTime = 0;

  /// Plays its source.
  void RefreshAudio();
  /// Stops its source.
  void StopAudio();

  /// The pooled-object hook: nothing to do, keep the object.
  bool DoUpdate(float dt);

  void Resource_Awake() override;
  void Resource_Activate() override;
  void Resource_Hide() override;

  void Awake() override;
  void Update() override;

 private:
  void FindSource();
};

}  // namespace tiptoe
