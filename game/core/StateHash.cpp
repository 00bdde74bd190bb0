/*
 * Condenses the running game into one 64-bit number, so two runs can be compared by a single
 * printed line. Compute feeds one running hash with the game state, both player agents, the
 * objects of the current floor, level progress, the archive, the current run and the skin. The
 * order of these steps is part of the result: moving, adding or dropping a value changes every
 * hash. Managers are reached through existing(), so hashing creates none of them.
 */
#include "game/core/StateHash.h"

#include <cstdio>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ZK_Game.h"
#include "game/data/ZK_CoreData.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/progression/ZK_SkinSystem.h"

namespace tiptoe {
namespace {

// FNV-1a, 64 bits: small, stable across builds, and enough to tell runs apart.
class Fnv {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) _h = (_h ^ p[i]) * 0x100000001b3ull;
  }
  // Widens to eight bytes, so bools, enums and ints all enter the hash at the same width.
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  void Float(float v) {
    // The two zeros compare equal but differ in their sign bit, which would change the hash.
    if (v == 0) v = 0;  // -0 and 0 are the same place
    Bytes(&v, sizeof v);
  }
  void Text(const std::string& s) {
    // The length goes first to mark where a text ends: "ab" then "c" hashes differently from "a"
    // then "bc".
    Int(static_cast<int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  void Place(const Transform& t) {
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    for (float v : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) Float(v);
  }
  uint64_t value() const { return _h; }

 private:
  uint64_t _h = 0xcbf29ce484222325ull;
};

template <class Agent>
void AddAgent(Fnv& h) {
  Agent* agent = Agent::existing();
  // Hashed even when the agent is missing, so its absence is recorded as 0.
  h.Int(agent != nullptr);
  if (!agent) return;
  h.Place(*agent->transform());
  h.Int(static_cast<int>(agent->CharacterState()));
}

}  // namespace

uint64_t StateHash::Compute() {
  Fnv h;
  const ZK_Game* game = ZK_Game::existing();
  // -1 keeps a missing game apart from the state None, which is 0.
  h.Int(game ? static_cast<int>(game->GameState()) : -1);
  AddAgent<ZK_Character>(h);
  AddAgent<ZK_Character2>(h);
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (ZK_FloorData* floor = scene ? scene->_curLevelData.Get() : nullptr) {
    floor->gameObject()->VisitDepthFirst(true, [&](const GameObject& go) {
      h.Text(go.name());
      h.Int(go.activeSelf());
      h.Place(*go.transform());
      if (const auto* guard = go.GetComponent<ZK_GuardBase>()) h.Int(static_cast<int>(guard->GuardState()));
      return true;
    });
  }
  if (scene) {
    h.Int(scene->_archiveInfo._curLevelIndex);
    h.Int(scene->_archiveInfo._cardIndex);
    h.Int(scene->_archiveInfo._moneyBoxIndex);
    for (const auto& [type, info] : scene->_plotPackageArchiveInfo) {
      h.Int(static_cast<int>(type));
      for (int v : {info._unlockParam, info._curLevelIndex, info._maxPlayLevel, info._levelIndexData})
        h.Int(v);
      h.Int(info._isCashing);
    }
  }
  if (const ZK_CoreData* data = ZK_CoreData::existing()) {
    const ArchivedData_Character& a = data->_archivedData;
    for (int v : {a._gameNumber, a._levelIndexData, a._moneyNumber, a._keyNumber, a._openRewardNumber}) h.Int(v);
    const SCurrentGameData& run = data->_curGameData;
    h.Float(run._gameTime);
    h.Int(run._reviveNum);
    h.Int(run._goldNum);
    h.Int(run._isPlotCashing);
  }
  if (const ZK_SkinSystem* skins = ZK_SkinSystem::existing()) h.Int(skins->CurSkinID());
  return h.value();
}

std::string StateHash::Line() { return Line(Compute()); }

std::string StateHash::Line(uint64_t hash) {
  // The line takes 27 characters, 11 of prefix and 16 zero-padded hex digits, plus the terminator.
  char buf[40];
  std::snprintf(buf, sizeof buf, "state-hash %016llx", static_cast<unsigned long long>(hash));
  return buf;
}

}  // namespace tiptoe
