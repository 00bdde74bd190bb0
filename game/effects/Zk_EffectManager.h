#pragma once
// Owner of every playing effect: takes effects from the resource pool, keeps
// them under its own persistent object while they play, updates them once per
// frame (driven by the game loop in every state but Loading) and gives them
// back to the pool when they end.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathUtil.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabRef.h"
#include "game/core/Mono_Singleton_DontDestroyOnLoad.h"

namespace tiptoe {

class Transform;
class ZK_Effect;
class ZK_ObjectBase;

class Zk_EffectManager : public Mono_Singleton_DontDestroyOnLoad<Zk_EffectManager> {
  TIPTOE_COMPONENT(Zk_EffectManager)

 public:
  /// Live effects in the order they were started.
  std::vector<Ref<ZK_Effect>> _lifeEffectList;

  /// Plays an effect of `effectTemplate` at world position `pos`, following
  /// `follow` from the next update when given. None for an empty or missing
  /// template (a template whose root has no ZK_Effect counts as missing).
  ZK_Effect* PlayEffect(const PrefabRef& effectTemplate, Transform* follow, const Vec3& pos);
  /// Updates every live effect, last to first, and pools the ones that ended.
  void DoUpdate(float dt);
  /// Pools one effect now; harmless for none or for an effect already pooled.
  void RemoveEffect(ZK_ObjectBase* effect);
  /// Pools every live effect (the level is being rebuilt).
  void RemoveAllEffect();
};

}  // namespace tiptoe
