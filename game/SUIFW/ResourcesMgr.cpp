/*
 * Turns a resource path into a cloned object in two steps, first getting the template and then
 * instantiating it, with an error logged for whichever step fails.
 */
#include "game/SUIFW/ResourcesMgr.h"

#include "engine/core/Log.h"
#include "game/core/SingletonRegistry.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(ResourcesMgr, nullptr)

ResourcesMgr* ResourcesMgr::GetInstance() {
  if (!_Instance) {
    static bool signedUp = false;
    if (!signedUp) {
      signedUp = true;
      // Registered only once, even if the manager is created again after a reset.
      SingletonRegistry::AddPermanent([] { _Instance = nullptr; });
    }
    _Instance = GameObject::Create("_ResourceMgr")->AddComponent<ResourcesMgr>();
  }
  return _Instance;
}

ResourcesMgr::~ResourcesMgr() {
  // An instance that is not the current one must not clear the pointer.
  if (_Instance == this) _Instance = nullptr;
}

std::shared_ptr<const Template> ResourcesMgr::LoadResource(const std::string& path, bool isCatch) {
  if (isCatch)
    if (auto it = ht.find(path); it != ht.end()) return it->second;
  auto t = Templates::Load(path);
  // A failed load is not stored, so the next call tries the path again.
  if (t && isCatch) ht[path] = t;
  return t;
}

GameObject* ResourcesMgr::LoadAsset(const std::string& path, bool isCatch) {
  auto t = LoadResource(path, isCatch);
  if (!t) {
    Log::Error("ResourcesMgr/GetInstance()/TResource 提取的资源找不到，请检查。 path=" + path);
    return nullptr;
  }
  GameObject* clone = Templates::Instantiate(*t);
  if (!clone) {
    Log::Error("ResourcesMgr/LoadAsset()/克隆资源不成功，请检查。 path=" + path);
    return nullptr;
  }
  return clone;
}

}  // namespace tiptoe
