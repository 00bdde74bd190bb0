#pragma once
// The game's side of the composition root: what the program does once the
// world exists, and the fixed frame-time default of headless runs.
#include <cstdio>
#include <string>

#include "game/types/ELevelType.h"

namespace tiptoe {

class World;

struct GameBootOptions {
  /// Main-line level number (1-based) to start on: progress is set to the
  /// levels before it once the catalogue has read the archive. 0 keeps the archive's.
  int level = 0;
  /// A plot level to start at once instead of the main screen: its package's
  /// type and its 1-based position in the package (0: the package's own progress).
  ELevelType plotType = ELevelType::Normal;
  int plotIndex = 0;
  /// Where each game state change is printed as one line ("state Playing"); none: not printed.
  std::FILE* stateLines = nullptr;
  /// The screens (UI coordinator and forms), as the program shows them; off for runs
  /// that test the game without them.
  bool screens = true;
  /// The HUD's developer test panel can be opened (its button is shown).
  bool devPanel = false;
};

class GameBoot {
 public:
  /// Frame time of headless runs when none is given (40 frames per second).
  static constexpr float kDefaultHeadlessDt = 0.025f;
  /// The main scene every level is played in.
  static constexpr const char* kMainScene = "Level1";

  /// Creates the persistent game object (which loads tables and the archive
  /// and enters Loading) and, unless the UI shows its loading screen, a bare
  /// loader that loads the main scene and starts the game.
  static void Start(World& world, const GameBootOptions& options = {});
  /// The options of the running game (applied by ZK_Game::Init).
  static const GameBootOptions& Options();
  /// The run being played is over: won (the success screen) or lost (the revive screen).
  static bool RunEnded();
  /// "progress 1 coins 140 keys 0": main-line levels passed and the archive's coins and keys.
  static std::string ProgressLine();
  /// Reads every table before anything else runs; false with the one line
  /// naming the file and the fault. The program stops then, before the
  /// archive is opened: a game without its tables would save an empty player.
  static bool LoadTables(std::string& error);
  /// Whether the level and plot choice name levels the loaded tables hold;
  /// false with one line for the flag at fault ("--level ...").
  static bool CheckOptions(const GameBootOptions& options, std::string& error);
  /// Parses "Space/2", "Mirror" or "3/1" (a level type name or number, and
  /// an optional 1-based level); false with `error` for anything else.
  static bool ParsePlot(const std::string& text, ELevelType& type, int& index, std::string& error);
};

}  // namespace tiptoe
