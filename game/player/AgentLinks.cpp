#include "game/player/AgentLinks.h"

#include "game/core/GameHooks.h"

namespace tiptoe::AgentLinks {

namespace {
GameHooks& H() { return GameHooks::Get(); }
}  // namespace

EGameState GameState() { return CallHookOr(H().gameState, EGameState::None); }
void SetGameState(EGameState state) { CallHook(H().setGameState, state); }
void CharacterDead() { CallHook(H().characterDead); }
void GamePass() { CallHook(H().gamePass); }

ELevelType CurLevelType() { return static_cast<ELevelType>(CallHookOr(H().curLevelType, 0)); }
Transform* RotateRoot() { return CallHookOr(H().rotateRoot, static_cast<Transform*>(nullptr)); }
bool IsCurChapLastestLevel() { return CallHookOr(H().isCurChapLastestLevel, false); }
void HitBoss() { CallHook(H().hitBoss); }
PrefabRef SuccessEffect() {
  return PrefabRef(CallHookOr(H().sceneEffect, std::string(), "_successEffect"));
}
PrefabRef ElectricShockEffect() {
  return PrefabRef(CallHookOr(H().sceneEffect, std::string(), "_electricShockEffect"));
}

float ReducerScale() { return CallHookOr(H().reducerScale, 0.5f); }
bool IsPotioning() { return CallHookOr(H().isPotioning, false); }
void ExitPotion() { CallHook(H().exitPotion); }
float SpeedUp() { return CallHookOr(H().speedUp, 1.f); }

void Vibrate(int time, int power) { CallHook(H().vibrate, time, power); }

}  // namespace tiptoe::AgentLinks
