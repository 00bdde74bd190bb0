#include "game/guards/ZK_GuardManager.h"

#include "engine/core/GameObject.h"
#include "game/guards/ZK_GuardBase.h"

namespace tiptoe {

void ZK_GuardManager::Init() {
  _guardList.clear();
  for (ZK_GuardBase* guard : gameObject()->GetComponentsInChildren<ZK_GuardBase>()) _guardList.emplace_back(guard);
  const auto guards = _guardList;
  for (const auto& guard : guards)
    if (guard) guard->Init();
}

void ZK_GuardManager::DoUpdate(float dt) {
  // Kept between frames so updating does not allocate; a copy, as a guard may change the list.
  _updating.assign(_guardList.begin(), _guardList.end());
  for (const auto& guard : _updating)
    if (guard && !guard->FallOut()) guard->DoUpdate(dt);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_GuardManager, nullptr)
