/*
 * Hands out pooled objects by template hash, building a new one when no idle one is left.
 * Resource_Awake runs once when an object is built and Resource_Activate on each take; SaveObject
 * hides the object and queues it for reuse.
 */
#include "game/level/ZK_ResourcePool.h"

namespace tiptoe {

ZK_ObjectBase* ZK_ResourcePool::Take(const PrefabRef& prefab) {
  if (prefab.empty()) return nullptr;
  const int key = prefab.HashCode();
  ZK_ObjectBase* obj = nullptr;
  auto it = _objectPool.find(key);
  // Objects destroyed behind the pool's back (a test, a scene teardown) are skipped.
  while (it != _objectPool.end() && !it->second.empty() && !obj) {
    obj = it->second.front().Get();
    it->second.pop_front();
  }
  if (obj) {
    if (obj->_isActivate) Log::Error("~~~资源获取失败");
    obj->_isActivate = true;
  } else {
    GameObject* go = prefab.Instantiate(nullptr);
    if (!go) return nullptr;
    obj = go->GetComponent<ZK_ObjectBase>();
    if (!obj) {
      Log::Error("pooled template " + prefab.path() + " has no pooled-object component on its root");
      World::Current().Destroy(go);
      return nullptr;
    }
    // SaveObject finds the right queue by this key.
    obj->_hashCode = key;
    obj->_isActivate = true;
    obj->Resource_Awake();
  }
  obj->Resource_Activate();
  return obj;
}

void ZK_ResourcePool::SaveObject(ZK_ObjectBase* obj) {
  // A second return would queue the object twice and later give it to two users.
  if (!obj || !obj->_isActivate) return;
  obj->_isActivate = false;
  _objectPool[obj->_hashCode].push_back(Ref<ZK_ObjectBase>(obj));
  obj->Resource_Hide();
  obj->transform()->SetParent(transform(), true);
}

size_t ZK_ResourcePool::IdleCount(const PrefabRef& prefab) const {
  auto it = _objectPool.find(prefab.HashCode());
  return it == _objectPool.end() ? 0 : it->second.size();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_ResourcePool, nullptr)
