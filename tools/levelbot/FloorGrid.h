#pragma once
// A floor's walkable cells, read from its level description
// (tools/levelc/levels/<floor>.json): every cell but walls and open holes,
// every danger ignored (moving walls, covered holes and platforms count as
// ground), and the shortest walk over them from the spawn to the exit.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathUtil.h"

namespace tiptoe::levelbot {

struct Cell {
  int c = 0, r = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class FloorGrid {
 public:
  /// None, with `error`, when the description cannot be read.
  static std::optional<FloorGrid> Load(const std::string& path, std::string& error);

  /// The cells of a shortest walk from the spawn to the nearest exit cell
  /// (eight ways, never cutting a corner); empty when none exists.
  std::vector<Cell> ShortestWalk() const;
  /// The world position (x, z) of a cell's middle.
  Vec2 World(Cell cell) const;
  /// The description says this is a tutorial floor (a plain walk may win it).
  bool tutorial() const { return _tutorial; }

 private:
  bool Walkable(int c, int r) const;
  int _w = 0, _h = 0;
  float _cell = 1;
  std::vector<std::string> _rows;
  std::vector<std::vector<bool>> _walkable;
  Cell _spawn;
  std::vector<Cell> _exits;
  bool _tutorial = false;
};

}  // namespace tiptoe::levelbot
