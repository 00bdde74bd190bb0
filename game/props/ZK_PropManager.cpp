#include "game/props/ZK_PropManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

void ZK_PropManager::Init() {
  _propList.clear();
  for (ZK_PropBase* prop : gameObject()->GetComponentsInChildren<ZK_PropBase>()) _propList.emplace_back(prop);
  // A prop's Init may remove or destroy another; iterate over a snapshot.
  const auto props = _propList;
  for (const auto& prop : props)
    if (prop) prop->Init();
}

void ZK_PropManager::DoUpdate(float dt) {
  // A prop may leave the list while the props update (a coin collected);
  // the copy is kept between frames so updating does not allocate.
  _updating.assign(_propList.begin(), _propList.end());
  for (const auto& prop : _updating)
    if (prop) prop->DoUpdate(dt);
}

void ZK_PropManager::RemoveProp(ZK_PropBase* prop) {
  auto it = std::find_if(_propList.begin(), _propList.end(), [&](const Ref<ZK_PropBase>& p) { return p.Get() == prop; });
  if (it != _propList.end()) _propList.erase(it);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_PropManager, [](auto&) {})
