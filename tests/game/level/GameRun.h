#pragma once
// The whole game booted the way the program boots it (tables, archive, the
// screens and their loading screen, the main scene "Level1", the first floor),
// stepped at the headless frame time, with the game state changes recorded in
// order. A test that wants the game without its screens says so in its options.
#include <fstream>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "game/core/FingerScript.h"
#include "game/core/GameBoot.h"
#include "game/core/ZK_Game.h"
#include "game/data/ZK_CoreData.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/items/SkillScript.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/services/EAnalyticsType.h"
#include "tests/support/CaseFields.h"
#include "tests/support/GameFixture.h"

namespace tiptoe {
inline void PrintTo(EGameState s, std::ostream* os) { *os << GameStateName(s); }
inline void PrintTo(const GameBootOptions& o, std::ostream* os) {
  test::CaseFields(os)
      .Field("level", o.level)
      .Field("plotType", LevelTypeName(o.plotType))
      .Field("plotIndex", o.plotIndex)
      .Field("screens", o.screens)
      .Field("devPanel", o.devPanel);
}
}  // namespace tiptoe

namespace tiptoe::test {

class GameRun : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The program's screen (where a tap lands on a form depends on it) and random
    // numbers (a background colour, a skin drawn); a test may set others.
    Screen::Set(540, 960, 0);
    Platform::SetRandomSeed(RandomSource::kDefaultSeed);
  }

  /// Boots with `options`; a finger file from tests/game/level/fingers when named.
  void Boot(GameBootOptions options = {}, const std::string& fingerFile = {}) {
    // The shipped templates are the real content; unknown fields there are warnings, as in the game.
    Templates::SetStrict(false);
    if (!fingerFile.empty()) {
      PlayFinger(fingerFile);
      if (HasFatalFailure()) return;
    }
    ZK_Game::SetStateListener([this](EGameState s) { states.push_back(s); });
    GameBoot::Start(*world, options);
  }

  /// Adds the finger file `name` from tests/game/level/fingers; it plays from the next frame.
  void PlayFinger(const std::string& name) {
    std::string error;
    auto text = ReadFile(FingerPath(name));
    ASSERT_TRUE(text) << name;
    auto script = FingerScript::Parse(*text, error);
    ASSERT_TRUE(script) << error;
    world->AddSystem<FingerScript>(std::move(*script));
  }

  /// Presses skill buttons as the program's --skill does ("gun@4"), counting
  /// Playing seconds from now; nothing for an empty list.
  void PressSkills(const std::string& skills) {
    if (skills.empty()) return;
    std::string error;
    auto script = SkillScript::Parse(skills, error);
    ASSERT_TRUE(script) << error;
    world->AddSystem<SkillScript>(std::move(*script));
  }

  static std::string FingerPath(const std::string& name) {
    return (Resources::Root().parent_path() / "tests" / "game" / "level" / "fingers" / (name + ".json")).string();
  }

  /// Steps until `done` holds or `maxFrames` ran; true when it held.
  template <class F>
  bool StepUntil(F done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step(1, GameBoot::kDefaultHeadlessDt);
    }
    return done();
  }
  bool StepUntilState(EGameState s, int maxFrames = 600) {
    return StepUntil([&] { return ZK_Game::existing() && ZK_Game::existing()->GameState() == s; }, maxFrames);
  }

  /// Every guard body still on the floor lies inside its outer walls and no
  /// higher than they stand (a body below the floor is falling out of it).
  void ExpectGuardsInsideTheWalls() {
    ZK_FloorData* floor = scene()._curLevelData.Get();
    ASSERT_NE(floor, nullptr);
    Transform* walls = floor->transform()->Find("Walls");
    if (!walls) return;  // a hand-made floor without the compiler's walls
    Vec3 lo(1e9f), hi(-1e9f);
    for (BoxCollider* box : walls->gameObject()->GetComponentsInChildren<BoxCollider>()) {
      const Vec3 half = box->size() * box->transform()->lossyScale() * 0.5f;
      lo = glm::min(lo, box->transform()->position() - half);
      hi = glm::max(hi, box->transform()->position() + half);
    }
    for (ZK_GuardBase* guard : floor->gameObject()->GetComponentsInChildren<ZK_GuardBase>()) {
      if (!guard->rig() || !guard->rig()->gameObject()->activeInHierarchy()) continue;
      const Vec3 p = guard->rig()->transform()->position();
      if (p.y < -0.5f) continue;
      EXPECT_TRUE(p.x > lo.x && p.x < hi.x && p.z > lo.z && p.z < hi.z && p.y < hi.y)
          << guard->gameObject()->name() << " at (" << p.x << ", " << p.y << ", " << p.z << "), "
          << (guard->GuardState() == EGuardState::Dead ? "dead" : "alive") << ", outside the walls from (" << lo.x
          << ", " << lo.z << ") to (" << hi.x << ", " << hi.z << "), " << hi.y << " high";
    }
  }

  ZK_Game& game() { return *ZK_Game::instance(); }
  ZK_SceneManager& scene() { return *ZK_SceneManager::instance(); }
  ZK_CoreData& data() { return *ZK_CoreData::instance(); }

  std::vector<EGameState> states;
};

inline GameBootOptions Level(int n) {
  GameBootOptions o;
  o.level = n;
  return o;
}
inline GameBootOptions Plot(ELevelType type, int index = 1) {
  GameBootOptions o;
  o.plotType = type;
  o.plotIndex = index;
  return o;
}

}  // namespace tiptoe::test
