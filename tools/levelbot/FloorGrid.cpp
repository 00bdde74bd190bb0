/*
 * Reads a level's JSON map into a grid of walkable cells and finds the shortest way across it.
 * Load either fills the grid, spawn and exits or returns nothing with the reason in error.
 * ShortestWalk searches that grid from the spawn, asking Walkable about each step, and World turns
 * a cell into a position.
 */
#include "tools/levelbot/FloorGrid.h"

#include <cmath>
#include <queue>

#include "engine/resources/JsonValue.h"
#include "engine/resources/Resources.h"

namespace tiptoe::levelbot {

std::optional<FloorGrid> FloorGrid::Load(const std::string& path, std::string& error) {
  auto text = ReadFile(path);
  if (!text) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  auto doc = JsonValue::Parse(*text, &error);
  if (!doc) {
    error = path + ": " + error;
    return std::nullopt;
  }
  FloorGrid g;
  g._cell = static_cast<float>(doc->GetNumber("cell", 1));
  g._tutorial = doc->GetBool("tutorial", false);
  const JsonValue* map = doc->Get("map");
  if (!map || !map->IsArray() || map->items().empty()) {
    error = path + ": no \"map\"";
    return std::nullopt;
  }
  for (const JsonValue& row : map->items()) g._rows.push_back(row.AsString());
  g._h = static_cast<int>(g._rows.size());
  // The first row sets the width: cells missing from a shorter row stay unwalkable, and a longer
  // row is cut off.
  g._w = static_cast<int>(g._rows[0].size());
  g._walkable.assign(g._h, std::vector<bool>(g._w));
  bool spawned = false;
  for (int r = 0; r < g._h; ++r)
    for (int c = 0; c < g._w && c < static_cast<int>(g._rows[r].size()); ++c) {
      const char ch = g._rows[r][c];
      // Every danger ignored: a moving wall's cells, a covered hole ('~', under a trap
      // door or bridge) and a platform's cells are ground; only walls and open holes are not.
      g._walkable[r][c] = ch != '#' && ch != ' ';
      if (ch == 'S') {
        g._spawn = {c, r};
        spawned = true;
      }
      if (ch == 'E') g._exits.push_back({c, r});
    }
  // ShortestWalk relies on this: it starts at the spawn and divides by the number of exits.
  if (!spawned || g._exits.empty()) {
    error = path + ": the map needs a spawn 'S' and an exit 'E'";
    return std::nullopt;
  }
  return g;
}

bool FloorGrid::Walkable(int c, int r) const { return c >= 0 && r >= 0 && c < _w && r < _h && _walkable[r][c]; }

// The grid is centred on the origin and rows run towards smaller y: with 5 columns, 3 rows and
// cell size 2, {0, 0} lies at (-4, 2).
Vec2 FloorGrid::World(Cell cell) const {
  return Vec2((cell.c - (_w - 1) * 0.5f) * _cell, ((_h - 1) * 0.5f - cell.r) * _cell);
}

std::vector<Cell> FloorGrid::ShortestWalk() const {
  // Dijkstra over eight neighbours: a diagonal step costs its true length.
  std::vector<std::vector<double>> cost(_h, std::vector<double>(_w, 1e18));
  std::vector<std::vector<Cell>> from(_h, std::vector<Cell>(_w, Cell{-1, -1}));
  using Item = std::pair<double, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  cost[_spawn.r][_spawn.c] = 0;
  open.push({0, _spawn.r * _w + _spawn.c});
  while (!open.empty()) {
    auto [d, at] = open.top();
    open.pop();
    const int c = at % _w, r = at / _w;
    // A cell is queued again when a cheaper way to it turns up; its older, dearer entries are
    // dropped here.
    if (d > cost[r][c]) continue;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        if (!dr && !dc) continue;
        const int nc = c + dc, nr = r + dr;
        if (!Walkable(nc, nr)) continue;
        // A diagonal step needs both cells beside it open, so the walk never cuts a wall's corner.
        if (dr && dc && (!Walkable(c + dc, r) || !Walkable(c, r + dr))) continue;
        const double nd = d + ((dr && dc) ? std::sqrt(2.0) : 1.0);
        if (nd < cost[nr][nc]) {
          cost[nr][nc] = nd;
          from[nr][nc] = {c, r};
          open.push({nd, nr * _w + nc});
        }
      }
  }
  // The exit stands at the middle of its cells: aim for the reachable exit cell nearest that middle.
  Vec2 middle(0);
  for (const Cell& e : _exits) middle += Vec2(static_cast<float>(e.c), static_cast<float>(e.r));
  middle /= static_cast<float>(_exits.size());
  std::optional<Cell> goal;
  float best = 1e30f;
  for (const Cell& e : _exits) {
    if (cost[e.r][e.c] >= 1e18) continue;
    const float d = glm::distance(Vec2(static_cast<float>(e.c), static_cast<float>(e.r)), middle);
    // On a tie the first exit read wins: columns 4 and 5 of one row are both 0.5 from the middle,
    // so 4 is taken.
    if (d < best) {
      best = d;
      goal = e;
    }
  }
  if (!goal) return {};
  std::vector<Cell> walk;
  // Only the spawn keeps {-1, -1} among reached cells, which ends the trace back; inserting in
  // front puts the spawn first.
  for (Cell at = *goal; at.c >= 0; at = from[at.r][at.c]) walk.insert(walk.begin(), at);
  return walk;
}

}  // namespace tiptoe::levelbot
