/*
 * Forwards the agent controllers' calls to the singletons that own the answers and keeps no state
 * of its own. Most functions look their manager up afresh through existing() and test it for null,
 * so a command without its manager does nothing and a query returns a neutral value. No pointer is
 * held between calls, so managers may appear or go away in between.
 */
#include "game/player/AgentLinks.h"

#include "game/items/ZK_ItemSystem.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/props/PropRules.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe::AgentLinks {

EGameState GameState() {
  ZK_Game* game = ZK_Game::existing();
  return game ? game->GameState() : EGameState::None;
}
void SetGameState(EGameState state) {
  if (ZK_Game* game = ZK_Game::existing()) game->SetGameState(state);
}
void CharacterFell(const Vec3& where) {
  if (ZK_Game* game = ZK_Game::existing())
    game->CharacterDead(FellThroughTrapDoor(where) ? EDeathCause::TrapDoor : EDeathCause::Fall);
}
void GamePass() {
  if (ZK_Game* game = ZK_Game::existing()) game->GamePass();
}

ELevelType CurLevelType() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  return scene ? scene->CurLevelType() : ELevelType::Normal;
}
// The reference itself may be empty even when the scene manager exists, so callers have to test
// the result in either case.
Transform* RotateRoot() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  return scene ? scene->_rotateRoot.Get() : nullptr;
}
bool IsCurChapLastestLevel() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  return scene && scene->_curChapterInfo.IsCurChapLastestLevel();
}
// The hit is dropped both without a scene manager and while it has no built floor, such as between
// two levels.
void HitBoss() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (ZK_FloorData* floor = scene ? scene->_curLevelData.Get() : nullptr) floor->HitBoss();
}
PrefabRef SuccessEffect() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  return scene ? scene->_successEffect : PrefabRef();
}
PrefabRef ElectricShockEffect() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  return scene ? scene->_electricShockEffect : PrefabRef();
}

float ReducerScale() {
  ZK_ItemSystem* items = ZK_ItemSystem::existing();
  return items ? items->_reducerScale : 0.5f;
}
bool IsPotioning() { return ZK_ItemSystem::AgentIsPotioning(); }
void ExitPotion() {
  if (ZK_ItemSystem* items = ZK_ItemSystem::existing()) items->ExitPotion();
}
float SpeedUp() {
  ZK_SkillSystem* skills = ZK_SkillSystem::existing();
  return skills ? skills->SpeedUp() : 1.f;
}

// Unlike the lookups above, this goes through instance() and uses the result without a null test.
void Vibrate(int time, int power) { ZK_AD_Logic::instance()->Vibrate(time, power); }

}  // namespace tiptoe::AgentLinks
