// Guards, props, items and skills played on the shipped floors through the
// real start-up: scripted fingers (tests/game/level/fingers/scenario/ for the
// runs that exist only here) and the skill buttons as the HUD presses them.
// Each run also measures the situation it is about (the agent in a guard's
// view, a wall on the line, the beam still growing), so a pass cannot come
// from a finger that simply missed the danger.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "game/core/SingletonRegistry.h"
#include "game/guards/MC_RoadPoint.h"
#include "game/guards/ZK_ConeOfSight.h"
#include "game/guards/ZK_Guard_Patrol.h"
#include "game/guards/ZK_Guard_Shout.h"
#include "game/guards/ZK_Guard_Sleep.h"
#include "game/items/SkillScript.h"
#include "game/items/ZK_ItemSystem.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/GameRun.h"
#include "game/level/ZK_FloorData.h"
#include "game/props/MC_Infrare_Line.h"
#include "game/props/MC_Knife.h"
#include "game/props/MC_Switches.h"
#include "game/props/ZK_Collectibles.h"
#include "game/props/ZK_Prop_BoardTrap.h"
#include "game/props/ZK_Prop_Infrared.h"
#include "game/progression/ZK_SkinSystem.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
constexpr float kDt = GameBoot::kDefaultHeadlessDt;

class ShippedScenarioTest : public GameRun {
 protected:
  /// Boots on `options` with a finger from tests/game/level/fingers and the
  /// skill buttons `skills` ("potion@0.5", as the program's --skill flag).
  void Start(GameBootOptions options, const std::string& finger, const char* skills = "") {
    Boot(options, finger);
    if (*skills) {
      std::string error;
      auto script = SkillScript::Parse(skills, error);
      ASSERT_TRUE(script) << error;
      world->AddSystem<SkillScript>(std::move(*script));
    }
    ASSERT_TRUE(StepUntilState(S::GameMain, 100));
  }

  /// Steps until the run leaves Playing for good (failed, passing or won) or
  /// `maxFrames` ran, calling `watch` after every frame; the state it ended in.
  S PlayOut(int maxFrames, const std::function<void()>& watch = {}) {
    for (int i = 0; i < maxFrames; ++i) {
      Step(1, kDt);
      if (watch) watch();
      const S s = game().GameState();
      if (s == S::Revive || s == S::SettlementSucceed) return s;
    }
    return game().GameState();
  }

  template <class T>
  T* Named(const std::string& name) {
    for (T* c : scene()._curLevelData->gameObject()->template GetComponentsInChildren<T>(true))
      if (c->gameObject()->name() == name) return c;
    ADD_FAILURE() << "no " << name << " on the floor";
    return nullptr;
  }

  ZK_Character* agent() { return ZK_Character::existing(); }
  Vec3 AgentAt() { return agent()->transform()->position(); }

  /// The first thing on the straight line from `from` to `to`, or null.
  static GameObject* FirstOnLine(const Vec3& from, const Vec3& to) {
    const float length = glm::length(to - from);
    RaycastHit hit;
    if (length <= 0 || !Physics::Raycast(from, (to - from) / length, hit, length)) return nullptr;
    return hit.gameObject();
  }
  static bool OnLayer(GameObject* go, const char* layer) {
    return go && go->layer() == Layers::NameToLayer(layer);
  }

  /// The agent stands inside the patrol's sight sector (angle and range of
  /// its cone), whatever lies between them.
  bool InSightSector(ZK_Guard_Patrol* guard) {
    Transform* body = guard->_guard.Get();
    const Vec3 to = AgentAt() - body->position();
    const float distance = glm::length(to);
    const float angle = glm::degrees(std::acos(glm::clamp(glm::dot(body->forward(), to / distance), -1.f, 1.f)));
    return angle < guard->_cone->_sightAngle * 0.5f && distance < guard->_cone->_maxDistance;
  }
  /// The guard is within the knife's reach and arc.
  bool InKnifeSector(ZK_GuardBase* guard) {
    MC_Knife* knife = agent()->_knife.Get();
    const Vec3 to = guard->_guard->position() - knife->transform()->position();
    const float distance = glm::length(to);
    const float angle = glm::degrees(std::acos(glm::clamp(glm::dot(knife->transform()->forward(), to / distance), -1.f, 1.f)));
    return distance <= knife->_range && angle <= knife->_angle * 0.5f;
  }
  /// What a guard's eye (its body raised by its up) meets first on the way to the agent.
  GameObject* BetweenEyeAndAgent(ZK_GuardBase* guard) {
    Transform* body = guard->_guard.Get();
    return FirstOnLine(body->position() + body->up(), AgentAt());
  }
};

// The agent waits snug behind the wall at the top of the patrol's corridor
// while the guard walks up to it twice, then leaves for the exit. It stands
// inside the guard's sight sector all the while the guard comes close, and
// passes it within the knife's reach on its way in: the wall must hide it
// from the one and shield the guard from the other.
TEST_F(ShippedScenarioTest, AWallHidesTheAgentFromAPatrolAndThePatrolFromTheKnife) {
  Start(Level(4), "scenario/c1_l04_behind_wall");
  ASSERT_EQ(ZK_SkinSystem::instance()->CurSkinID(), 2) << "a new player wears the knife skin";
  ZK_Guard_Patrol* guard = Named<ZK_Guard_Patrol>("PatrolGuard");
  int hiddenInSight = 0, shieldedFromKnife = 0;
  const S end = PlayOut(700, [&] {
    if (game().GameState() != S::Playing || guard->GuardState() == EGuardState::Dead) return;
    GameObject* between = BetweenEyeAndAgent(guard);
    if (!OnLayer(between, "Wall")) return;
    if (InSightSector(guard)) ++hiddenInSight;
    if (agent()->_knife->gameObject()->activeInHierarchy() && InKnifeSector(guard)) ++shieldedFromKnife;
  });
  EXPECT_GT(hiddenInSight, 40) << "the agent was never in the guard's sight sector behind the wall";
  EXPECT_GT(shieldedFromKnife, 0) << "the guard never came within the knife's reach behind the wall";
  EXPECT_NE(guard->GuardState(), EGuardState::Dead) << "the knife struck through the wall";
  EXPECT_EQ(end, S::SettlementSucceed) << "seen through the wall";
}

}  // namespace
}  // namespace tiptoe::test
