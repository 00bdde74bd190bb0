/*
 * Moves effects between the resource pool and _lifeEffectList: PlayEffect takes one and appends
 * it, and the other methods give effects back with Resource_Destory and drop their entries. The
 * entries are Refs, so an effect destroyed elsewhere reads as none and is skipped.
 */
#include "game/effects/Zk_EffectManager.h"

#include <algorithm>

#include "game/effects/ZK_Effect.h"
#include "game/level/ZK_ResourcePool.h"

namespace tiptoe {

ZK_Effect* Zk_EffectManager::PlayEffect(const PrefabRef& effectTemplate, Transform* follow, const Vec3& pos) {
  if (effectTemplate.empty()) return nullptr;
  ZK_Effect* effect = ZK_ResourcePool::instance()->TakeObject<ZK_Effect>(effectTemplate);
  if (!effect) return nullptr;
  effect->transform()->SetParent(transform(), true);
  effect->transform()->SetPosition(pos);
  effect->Play(follow);
  _lifeEffectList.emplace_back(effect);
  return effect;
}

void Zk_EffectManager::DoUpdate(float dt) {
  // Runs backwards so that erasing is harmless to the walk: when entry 1 of three goes, entry 2
  // slides into its place, and it has already been updated.
  for (size_t i = _lifeEffectList.size(); i-- > 0;) {
    ZK_Effect* effect = _lifeEffectList[i].Get();
    if (!effect) {  // destroyed behind the pool's back (a scene teardown)
      _lifeEffectList.erase(_lifeEffectList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!effect->DoUpdate(dt)) {
      effect->Resource_Destory();
      _lifeEffectList.erase(_lifeEffectList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void Zk_EffectManager::RemoveEffect(ZK_ObjectBase* effect) {
  if (!effect) return;
  effect->Resource_Destory();
  // An effect that is not in the list leaves the list as it is.
  auto it = std::find_if(_lifeEffectList.begin(), _lifeEffectList.end(),
                         [&](const Ref<ZK_Effect>& e) { return e.Get() == effect; });
  if (it != _lifeEffectList.end()) _lifeEffectList.erase(it);
}

void Zk_EffectManager::RemoveAllEffect() {
  for (size_t i = _lifeEffectList.size(); i-- > 0;)
    if (ZK_Effect* effect = _lifeEffectList[i].Get()) effect->Resource_Destory();
  _lifeEffectList.clear();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::Zk_EffectManager, nullptr)
