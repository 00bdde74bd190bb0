#pragma once
// The table of shipped floors and their fingers (fingers/floors.txt), read by
// the fixture tests here and by ctest's runs of the real program alike.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TextParse.h"
#include "engine/resources/Resources.h"
#include "game/core/GameBoot.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {

struct ShippedFloorRow {
  std::string finger;  // under tests/game/level/fingers, without .json
  std::string start;   // "12" or "Mirror/4", as the program's --level or --plot
  std::string end;     // exit, exit-guide, exit-both, seen, sleeper, laser, grid, fall
  std::string skills;  // as the program's --skill; empty for none
  GameBootOptions options;

  bool IsDanger() const { return finger.rfind("danger/", 0) == 0; }
  /// The finger's name without its folder, for test names.
  std::string Name() const { return finger.substr(finger.rfind('/') + 1); }
};

inline std::filesystem::path FingersDir() { return Resources::Root().parent_path() / "tests" / "game" / "level" / "fingers"; }

/// Every row of the table; a malformed row throws, naming its line, so a
/// typo fails the test program instead of dropping a floor.
inline std::vector<ShippedFloorRow> ShippedFloorRows() {
  const std::filesystem::path path = FingersDir() / "floors.txt";
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<ShippedFloorRow> rows;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ShippedFloorRow row;
    fields >> row.finger >> row.start >> row.end >> row.skills;
    const std::string where = path.string() + ":" + std::to_string(n) + ": ";
    if (row.end.empty()) throw std::runtime_error(where + "a row is FINGER START END [SKILLS]");
    std::string error;
    if (row.start.find_first_not_of("0123456789") == std::string::npos) {
      if (!ParseWhole(row.start, row.options.level) || row.options.level < 1)
        throw std::runtime_error(where + "level " + row.start);
    } else if (!GameBoot::ParsePlot(row.start, row.options.plotType, row.options.plotIndex, error)) {
      throw std::runtime_error(where + error);
    }
    rows.push_back(row);
  }
  return rows;
}

/// The rows of winning walks (danger: false) or of walks into dangers (true).
inline std::vector<ShippedFloorRow> ShippedFloorRows(bool danger) {
  std::vector<ShippedFloorRow> out;
  for (const ShippedFloorRow& row : ShippedFloorRows())
    if (row.IsDanger() == danger) out.push_back(row);
  return out;
}

inline void PrintTo(const ShippedFloorRow& c, std::ostream* os) {
  CaseFields(os)
      .Field("finger", c.finger)
      .Field("start", c.start)
      .Field("end", c.end)
      .Field("skills", c.skills.empty() ? "none" : c.skills.c_str());
}

}  // namespace tiptoe::test
