#include "game/effects/ZK_Effect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace tiptoe {

void ZK_Effect::Awake() {
  _particleSystems = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
  if (_realLife > 0) {
    _life = _realLife;
    return;
  }
  // The first looping system makes the rest irrelevant: an effect that loops
  // from its first system on never ends by itself.
  for (ParticleSystem* ps : _particleSystems) {
    if (ps->looping()) break;
    _life = std::max(_life, ps->duration());
  }
}

void ZK_Effect::Play(Transform* tf) {
  parent = tf;
  for (ParticleSystem* ps : _particleSystems) ps->Play(false);
}

bool ZK_Effect::DoUpdate(float dt) {
  if (Transform* p = parent.Get()) transform()->SetPositionAndRotation(p->position(), p->rotation());
  if (_life == -1) return true;
  if (_timer <= 0) return false;
  _timer -= dt;
  return _timer >= 0;
}

void ZK_Effect::Resource_Activate() {
  _timer = _life;
  gameObject()->SetActive(true);
}

void ZK_Effect::Resource_Hide() {
  _timer = 0;
  parent.Reset();
  gameObject()->SetActive(false);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Effect, [](auto& t) { t.Field("_realLife", &tiptoe::ZK_Effect::_realLife); })
