#pragma once
// The process-wide pool of short-lived objects (effects, sounds): idle objects
// wait hidden under the pool's own persistent object, first in first out.
#include <deque>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabRef.h"
#include "game/core/Mono_Singleton_DontDestroyOnLoad.h"
#include "game/core/ZK_ObjectBase.h"

namespace tiptoe {

class ZK_ResourcePool : public Mono_Singleton_DontDestroyOnLoad<ZK_ResourcePool> {
  TIPTOE_COMPONENT(ZK_ResourcePool)

 public:
  /// An object of the template, in use; none when the template is missing or
  /// its root carries no T.
  template <class T>
  T* TakeObject(const PrefabRef& prefab) {
    ZK_ObjectBase* obj = Take(prefab);
    return obj ? dynamic_cast<T*>(obj) : nullptr;
  }
  ZK_ObjectBase* Take(const PrefabRef& prefab);
  /// Gives an object back; an object already in the pool is left alone.
  void SaveObject(ZK_ObjectBase* obj);

  /// Idle objects of a template (tests and diagnostics).
  size_t IdleCount(const PrefabRef& prefab) const;

 private:
  std::map<int, std::deque<Ref<ZK_ObjectBase>>> _objectPool;
};

}  // namespace tiptoe
