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

#include "engine/resources/Resources.h"
#include "game/core/FingerScript.h"
#include "game/core/GameBoot.h"
#include "game/core/ZK_Game.h"
#include "game/items/SkillScript.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "support/GameFixture.h"

namespace tiptoe {
inline void PrintTo(EGameState s, std::ostream* os) { *os << GameStateName(s); }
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
