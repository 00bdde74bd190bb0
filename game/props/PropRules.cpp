/*
 * Answers the questions that props share: which layer or agent an object is, whether the game is
 * playing and what the current floor holds. Floor queries go through CurrentFloor, which reads the
 * scene manager's current level data. Missing managers or floors are checked on each call and give
 * false, an empty list or the identity rotation.
 */
#include "game/props/PropRules.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ZK_Game.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/guards/ZK_GuardManager.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/props/ZK_Prop_BoardTrap.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"

namespace tiptoe {

int LayerOf(std::string_view name) {
  // The transparent comparator lets a string_view be looked up without building a string. Entries
  // are never dropped, so a name keeps the layer number it got on its first lookup.
  static std::map<std::string, int, std::less<>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(std::string(name), Layers::NameToLayer(name)).first;
  return it->second;
}

bool IsOnLayer(const GameObject* go, std::string_view layerName) { return go && go->layer() == LayerOf(layerName); }

void EndLevelByHazard(EDeathCause cause) {
  Log::Debug("GameOver");
  if (auto* game = ZK_Game::existing()) game->CharacterDead(cause);
}

bool IsPlaying() {
  auto* game = ZK_Game::existing();
  return game && game->GameState() == EGameState::Playing;
}

static ZK_FloorData* CurrentFloor() {
  auto* scene = ZK_SceneManager::existing();
  return scene ? scene->_curLevelData.Get() : nullptr;
}

void CurrentGuards(std::vector<ZK_GuardBase*>& out) {
  // Emptied before the floor check, so a caller reusing its vector never keeps guards from an
  // earlier floor.
  out.clear();
  ZK_FloorData* floor = CurrentFloor();
  if (!floor || !floor->_guardManager) return;
  for (const auto& guard : floor->_guardManager->GuardList())
    if (guard) out.push_back(guard.Get());
}

bool FellThroughTrapDoor(const Vec3& where) {
  ZK_FloorData* floor = CurrentFloor();
  if (!floor) return false;
  for (ZK_Prop_BoardTrap* trap : floor->gameObject()->GetComponentsInChildren<ZK_Prop_BoardTrap>()) {
    // The two leaves span 4 x 4 units about the trap's origin. Nothing else
    // lets the agent sink below the floor there, and the trap may have shut
    // again by the time the fall is noticed, so the place decides.
    const Vec3 local = trap->transform()->InverseTransformPoint(where);
    // Half the span is 2, and the extra 0.5 is tolerance: a local x of 2.3 still counts, 2.6 does
    // not. Height is ignored because the agent is already below the floor.
    if (std::abs(local.x) <= 2.5f && std::abs(local.z) <= 2.5f) return true;
  }
  return false;
}

Quat CurrentFloorRotation() {
  ZK_FloorData* floor = CurrentFloor();
  return floor ? floor->transform()->rotation() : Quat{1, 0, 0, 0};
}

bool IsPushObject(const GameObject* go) {
  constexpr std::string_view kPushObject = "M_push_04";
  return go && (go->name() == kPushObject || go->CompareTag(kPushObject));
}

bool IsSecondAgent(const GameObject* go) {
  auto* second = ZK_Character2::existing();
  // Compares the object itself, so a child of the agent does not match.
  return go && second && second->gameObject() == go;
}

bool IsFirstAgent(const GameObject* go) {
  auto* first = ZK_Character::existing();
  return go && first && first->gameObject() == go;
}

void FlattenParent(Component* c) {
  if (Transform* parent = c->transform()->parent()) {
    const Vec3 p = parent->localPosition();
    parent->SetLocalPosition({p.x, 0, p.z});
  }
}

}  // namespace tiptoe
