/*
 * Starts the game in a world and serves the program around it: loading tables, checking and
 * parsing the level choice, reporting progress. The options given to Start stay in one
 * process-wide copy that Options hands out until a singleton reset restores the defaults.
 * CheckOptions takes its level counts from the data tables, so LoadTables has to succeed before
 * it. RunEnded and ProgressLine look only at managers that already exist, so asking never creates
 * one.
 */
#include "game/core/GameBoot.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TextParse.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/core/GameScreens.h"
#include "game/core/NoScreens.h"
#include "game/screens/UI_Diplomats.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/ZK_Game.h"
#include "game/core/ZK_GameEvent.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_SceneLoading.h"
#include "game/level/ZK_SceneManager.h"

namespace tiptoe {
namespace {

GameBootOptions gOptions;

// Indexed by the numeric value of ELevelType, so the order must follow that enum. Entry 0, Normal,
// means no plot level, and ParsePlot refuses it.
constexpr std::array<const char*, 9> kLevelTypeNames = {"Normal", "Space", "Football", "Mirror", "Hard",
                                                        "Glass",  "Dark",  "Kill",     "Small"};

}  // namespace

const GameBootOptions& GameBoot::Options() { return gOptions; }

namespace {
// Initialised for its side effect: the permanent reset also drops the state listener, so a later
// run without stateLines does not go on printing to an earlier run's file.
const bool kOptionsReset = [] {
  SingletonRegistry::AddPermanent([] {
    gOptions = GameBootOptions{};
    ZK_Game::SetStateListener(nullptr);
  });
  return true;
}();
}  // namespace

void GameBoot::Start(World& world, const GameBootOptions& options) {
  // Stored before the game object is made below, because its initialisation reads them through
  // Options.
  gOptions = options;
  if (options.stateLines) {
    std::FILE* out = options.stateLines;
    ZK_Game::SetStateListener([out](EGameState state) {
      std::fprintf(out, "state %s\n", GameStateName(state));
      std::fflush(out);
    });
  }
  // The game's bodies, triggers and ray casts need the simulation.
  if (!world.GetSystem<PhysicsWorld>()) world.AddSystem<PhysicsWorld>();
  // The event bus exists before anything can send on it.
  ZK_GameEvent::instance();
  // The screens the game logic reaches; the game object's wake-up starts them.
  if (options.screens) GameScreens::Register(*UI_Diplomats::instance());
  else GameScreens::Register(NoScreens::Shared());
  ZK_Game::instance();
  if (!GameScreens::Get().ShowsLoadingScreen()) {
    // No loading screen to carry the loader: the program carries it itself.
    GameObject* go = GameObject::Create("Loading");
    // The loader brings in the main scene, so its object has to survive that scene change.
    world.DontDestroyOnLoad(go);
    auto* loader = go->AddComponent<ZK_SceneLoading>();
    loader->sceneName = kMainScene;
    loader->_standalone = true;
  }
}

bool GameBoot::RunEnded() {
  const ZK_Game* game = ZK_Game::existing();
  // Without a game object the state counts as None, which is not an ended run.
  const EGameState s = game ? game->GameState() : EGameState::None;
  return s == EGameState::SettlementSucceed || s == EGameState::Revive;
}

std::string GameBoot::ProgressLine() {
  const ZK_SceneManager* scene = ZK_SceneManager::existing();
  const ZK_CoreData* data = ZK_CoreData::existing();
  return "progress " + std::to_string(scene ? scene->_archiveInfo._curLevelIndex : 0) + " coins " +
         std::to_string(data ? data->MoneyNumber() : 0) + " keys " + std::to_string(data ? data->CardNumber() : 0);
}

bool GameBoot::LoadTables(std::string& error) {
  return DataModule::DataModuleManager::instance()->LoadAllDataModule(&error);
}

bool GameBoot::CheckOptions(const GameBootOptions& options, std::string& error) {
  const auto& tables = *DataModule::DataModuleManager::instance();
  const int mainLine = static_cast<int>(tables.TableLevelOrderData_Dictionary().Count());
  if (options.level != 0 && (options.level < 1 || options.level > mainLine)) {
    error = "--level: the main line has levels 1.." + std::to_string(mainLine) + ", not " +
            std::to_string(options.level);
    return false;
  }
  if (options.plotType == ELevelType::Normal) return true;
  const std::string name = kLevelTypeNames[static_cast<size_t>(options.plotType)];
  for (const auto& package : tables.TablePlotPackageData_Dictionary()) {
    if (package.LevelType != static_cast<int>(options.plotType)) continue;
    const int levels = static_cast<int>(package.LevelList.size());
    // Index 0 passes, as it stands for the package's own progress. With 10 levels, 10 passes and
    // 11 is refused.
    if (options.plotIndex > levels) {
      error = "--plot: the " + name + " package has levels 1.." + std::to_string(levels) + ", not " +
              std::to_string(options.plotIndex);
      return false;
    }
    return true;
  }
  error = "--plot: the tables hold no " + name + " package";
  return false;
}

bool GameBoot::ParsePlot(const std::string& text, ELevelType& type, int& index, std::string& error) {
  // "Space/2" gives the name Space, value 1 and index 2. "3/1" matches no name, so the number
  // itself is taken, and 3 is Mirror. Without a slash, find returns npos, substr takes the whole
  // text and the index stays 0.
  const size_t slash = text.find('/');
  const std::string name = text.substr(0, slash);
  int value = -1;
  for (size_t i = 0; i < kLevelTypeNames.size(); ++i)
    if (name == kLevelTypeNames[i]) value = static_cast<int>(i);
  if (value < 0 && !ParseWhole(name, value)) value = -1;
  if (value <= 0 || value >= static_cast<int>(kLevelTypeNames.size())) {
    error = "no plot level type \"" + name + "\" (Space, Football, Mirror, Hard, Glass, Dark, Kill, Small or 1..8)";
    return false;
  }
  index = 0;
  if (slash != std::string::npos && (!ParseWhole(std::string_view(text).substr(slash + 1), index) || index < 1)) {
    error = "the plot level after the slash is a number from 1";
    return false;
  }
  type = static_cast<ELevelType>(value);
  return true;
}

}  // namespace tiptoe
