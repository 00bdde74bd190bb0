#pragma once
// A pooled visual effect: the particle systems of one effect template, played
// once or endlessly, optionally following a transform while it plays. Owned
// by Zk_EffectManager while alive and by ZK_ResourcePool while idle.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/ZK_ObjectBase.h"

namespace tiptoe {

class ParticleSystem;
class Transform;

class ZK_Effect : public ZK_ObjectBase {
  TIPTOE_COMPONENT(ZK_Effect)

 public:
  /// Lifetime in seconds when positive (template data); otherwise taken from
  /// the particle systems.
  float _realLife = 0;
  std::vector<ParticleSystem*> _particleSystems;
  float playTime = 0;  // not read
  /// Followed while playing (position and rotation); may be none.
  Ref<Transform> parent;
  /// Lifetime in use; -1: lives until it is removed.
  float _life = -1;
  /// Seconds left.
  float _timer = 0;

  /// Decides the lifetime once, when the object is made.
  void Awake() override;
  /// Follows `tf` (none: stays where it was put) and starts every particle system.
  void Play(Transform* tf);
  /// One frame: follows its transform; false once the effect is over.
  bool DoUpdate(float dt);

  void Resource_Activate() override;
  void Resource_Hide() override;
};

}  // namespace tiptoe
