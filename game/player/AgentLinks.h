#pragma once
// What the two agent controllers ask of the rest of the game: the game loop's
// state and its run endings, the level being played, the item and skill
// systems, and the ad logic's vibration. One place,
// so the controllers behave the same whichever of those systems exists: a
// missing one answers with the value that leaves the agent's own behaviour
// intact (no state change, no potion, speed-up 1).
#include <string>

#include "engine/math/MathUtil.h"
#include "engine/resources/PrefabRef.h"
#include "game/core/EGameState.h"
#include "game/types/ELevelType.h"

namespace tiptoe {

class GameObject;
class Transform;

namespace AgentLinks {

EGameState GameState();
void SetGameState(EGameState state);
/// The agent at `where` fell below the floor: the run fails (through a trap door or off an edge).
void CharacterFell(const Vec3& where);
void GamePass();

ELevelType CurLevelType();
/// The transform every floor hangs under (tilted in space levels); may be none.
Transform* RotateRoot();
/// The current main-line level is the last of its chapter.
bool IsCurChapLastestLevel();
void HitBoss();
PrefabRef SuccessEffect();
PrefabRef ElectricShockEffect();

/// The agents' scale while shrunk (0.5 when no item system answers).
float ReducerScale();
bool IsPotioning();
void ExitPotion();
float SpeedUp();

void Vibrate(int time, int power);

}  // namespace AgentLinks
}  // namespace tiptoe
