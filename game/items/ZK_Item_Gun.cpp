#include "game/items/ZK_Item_Gun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/core/ZK_Game.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/guards/ZK_GuardManager.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/screens/UI_Diplomats.h"

namespace tiptoe {

namespace {
Transform* BodyOf(ZK_GuardBase* guard) { return guard->_guard ? guard->_guard.Get() : guard->transform(); }

std::span<const Ref<ZK_GuardBase>> FloorGuards() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  ZK_FloorData* floor = scene ? scene->_curLevelData.Get() : nullptr;
  ZK_GuardManager* manager = floor ? floor->_guardManager.Get() : nullptr;
  if (!manager) return {};
  return manager->GuardList();
}
}  // namespace

void ZK_Item_Gun::DoEnter() {
  if (ZK_Character* agent = ZK_Character::existing()) agent->ShowGun();
}

bool ZK_Item_Gun::DoUpdate(float /*dt*/) {
  ZK_Game* game = ZK_Game::existing();
  if (!game || game->GameState() != EGameState::Playing) return true;
  ZK_Character* agent = ZK_Character::existing();
  if (!agent) return true;
  Transform* self = agent->transform();
  ZK_GuardBase* target = FindTarget(FloorGuards(), self->position(), self->up(), _range);
  if (!target) return true;
  Log::Info("~~~gun fires at " + target->gameObject()->name());
  agent->ShootGuard(target);
  UI_Diplomats::instance()->RefreshItemNumberText();
  ZK_SkillSystem::instance()->UseSkillGunSuccessed();
  return false;
}

ZK_GuardBase* ZK_Item_Gun::FindTarget(std::span<const Ref<ZK_GuardBase>> guards, const Vec3& agentPos,
                                      const Vec3& agentUp, float range) {
  const int guardLayer = Layers::NameToLayer("Guard");
  // Every layer but ignore-raycast and the agents': the ray starts inside the agent's own body.
  const unsigned mask = Physics::kDefaultRaycastLayers & ~Layers::GetMask({"Character"});
  ZK_GuardBase* best = nullptr;
  float bestDistance = 0;
  for (const Ref<ZK_GuardBase>& ref : guards) {
    ZK_GuardBase* guard = ref.Get();
    if (!guard || guard->GuardState() == EGuardState::Dead) continue;
    const Vec3 body = BodyOf(guard)->position();
    const float distance = Magnitude(body - agentPos);
    if (distance > range || distance <= 0) continue;
    // Level from the agent's middle to the guard's (its feet raised by the
    // up both stand on): raised above the agent and aimed at the guard's
    // feet, the line would pass over every wall lower than the agent near it.
    const Vec3 aim = body + agentUp - agentPos;
    const float reach = Magnitude(aim);
    RaycastHit hit;
    if (reach <= 0 || !Physics::Raycast(agentPos, aim / reach, hit, range, mask)) continue;
    if (hit.gameObject()->layer() != guardLayer) continue;
    // Strictly nearer only: on a tie the earlier guard of the list stays the choice.
    if (!best || distance < bestDistance) {
      best = guard;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace tiptoe
