// levelbot: is a floor a puzzle? It walks the shortest way from the spawn to
// the exit over the floor's walkable cells, ignoring every danger, in the
// real game headless. On a floor with a puzzle that naive walk fails. Then it
// tries the same walk standing still at one cell of the way for a while
// (0.5 s steps up to --max-wait), shortest waits first, and writes the first
// waiting walk that wins as a finger file: a candidate solution for the floor.
//
//   levelbot --floor c2_l05                  # both walks; writes c2_l05.json here
//   levelbot --floor c2_l05 --out walk.json  # the waiting walk's finger goes there
//   levelbot --floor c2_l05 --check          # the naive walk only: status 1 when it
//                                            # wins a floor not marked "tutorial": true
//
// The floor is found in the game's tables (main line or plot package); its
// description is tools/levelc/levels/<floor>.json.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/platform/CommandLine.h"
#include "engine/resources/Resources.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/DataModule/GameDataTable.h"
#include "game/core/GameBoot.h"
#include "tools/levelbot/FloorGrid.h"
#include "tools/levelbot/WalkPlayer.h"

using namespace tiptoe;
using namespace tiptoe::levelbot;

namespace {

int Fail(const std::string& line) {
  std::fprintf(stderr, "levelbot: %s\n", line.c_str());
  return 2;
}

// Where the tables play `floor`: its main-line level or plot stage.
bool FindStart(const std::string& floor, GameBootOptions& start) {
  const auto& tables = *DataModule::DataModuleManager::instance();
  int number = 0;
  for (const auto& row : tables.TableLevelOrderData_Dictionary()) {
    ++number;
    const DataModule::TableLevelData* level = GameDataTable::GetTableLevelData(row.LevelID);
    if (level && level->LevelPrefab == floor) {
      start.level = number;
      return true;
    }
  }
  for (const auto& row : tables.TablePlotPackageData_Dictionary()) {
    for (size_t i = 0; i < row.LevelList.size(); ++i) {
      const DataModule::TableLevelData* level = GameDataTable::GetTableLevelData(row.LevelList[i]);
      if (level && level->LevelPrefab == floor) {
        start.plotType = static_cast<ELevelType>(row.LevelType);
        start.plotIndex = static_cast<int>(i) + 1;
        return true;
      }
    }
  }
  return false;
}

std::string Describe(const WalkResult& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s (%s after %.1f s)", r.won ? "wins" : "fails", r.ended.c_str(), r.playSeconds);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  cl.Add("help", CommandLine::Kind::Switch, "", "show this help and exit");
  cl.Add("floor", CommandLine::Kind::Text, "NAME", "the floor to walk (c2_l05, mirror_03: its description's name)");
  cl.Add("check", CommandLine::Kind::Switch, "", "the naive walk only: status 1 when it wins a floor not marked tutorial");
  cl.Add("out", CommandLine::Kind::Text, "FILE", "where the winning waiting walk's finger goes (default: FLOOR.json)");
  cl.Add("max-wait", CommandLine::Kind::Float, "S", "longest stand-still tried, in seconds (default 6)");
  cl.Add("budget", CommandLine::Kind::Float, "S", "give up the waiting walks after S seconds of searching (default 25)");
  std::string error;
  if (!cl.Parse(argc, argv, error)) return Fail(error);
  if (cl.Has("help") || !cl.Has("floor")) {
    std::fputs(cl.Help("levelbot").c_str(), cl.Has("help") ? stdout : stderr);
    return cl.Has("help") ? 0 : 2;
  }
  const std::string floor = cl.GetText("floor");
  const float maxWait = cl.GetFloat("max-wait", 6);
  const float budget = cl.GetFloat("budget", 25);
  const auto began = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };

  Log::SetEcho(false);
  Layers::Load();
  if (!GameBoot::LoadTables(error)) return Fail("cannot load the game's tables: " + error);
  GameBootOptions start;
  if (!FindStart(floor, start)) return Fail("no level or plot stage of the tables plays " + floor);
  const std::string description = (Resources::Root().parent_path() / "tools" / "levelc" / "levels" / (floor + ".json")).string();
  auto grid = FloorGrid::Load(description, error);
  if (!grid) return Fail(error);
  const std::vector<Cell> cells = grid->ShortestWalk();
  if (cells.empty()) return Fail(floor + ": no walk over its cells leads from the spawn to the exit");
  std::vector<Vec2> waypoints;
  for (const Cell& c : cells) waypoints.push_back(grid->World(c));

  const WalkPlayer player(start);
  const WalkResult naive = player.Walk(waypoints, {});
  std::printf("%s: naive walk of %zu cells %s\n", floor.c_str(), cells.size(), Describe(naive).c_str());
  if (cl.Has("check")) {
    std::printf("%s: took %.1f s\n", floor.c_str(), elapsed());
    if (naive.won && !grid->tutorial()) {
      std::printf("%s: a plain walk to the exit wins: the floor has no puzzle (mark a tutorial floor \"tutorial\": true)\n",
                  floor.c_str());
      return 1;
    }
    return 0;
  }

  const std::string out = cl.GetText("out", floor + ".json");
  if (naive.won) {
    // Nothing shorter wins: the plain walk is the candidate.
    std::ofstream(out) << naive.finger;
    std::printf("%s: no waiting walk needed; the naive walk's finger %s\n", floor.c_str(), out.c_str());
    std::printf("%s: took %.1f s\n", floor.c_str(), elapsed());
    return 0;
  }
  // Shortest stand-stills first; for each, the cells along the way in order.
  bool found = false;
  bool outOfTime = false;
  for (float wait = 0.5f; wait <= maxWait + 1e-3f && !found && !outOfTime; wait += 0.5f) {
    for (size_t at = 0; at + 1 < cells.size(); ++at) {
      if (elapsed() > budget) {
        outOfTime = true;
        break;
      }
      const WalkResult walk = player.Walk(waypoints, {Wait{at, wait}});
      if (!walk.won) continue;
      // The finger file is what the designer gets: it must win as a finger too.
      const WalkResult replayed = player.PlayFinger(walk.finger);
      if (!replayed.won) continue;
      std::ofstream(out) << walk.finger;
      std::printf("%s: waiting walk wins: %.1f s at cell %d,%d (map column, row from 1), %.1f s of play; finger %s\n",
                  floor.c_str(), wait, cells[at].c + 1, cells[at].r + 1, walk.playSeconds, out.c_str());
      found = true;
      break;
    }
  }
  if (!found)
    std::printf("%s: no waiting walk found%s\n", floor.c_str(),
                outOfTime ? " within the search budget" : " (one stand-still, up to --max-wait)");
  std::printf("%s: took %.1f s\n", floor.c_str(), elapsed());
  return 0;
}
