/*
 * Turns a JSON level description, drawn as a character map, into the text of a floor template.
 * Compile parses the source and passes one Floor through the steps: Validate fills in the grid,
 * movers and markers, SortCells marks ground and wall cells, Merge turns those into boxes, and the
 * Emit functions append the remaining nodes before EmitFloor wraps them in a root and loads the
 * result as a check. Each step relies on what the earlier ones checked, so their order matters.
 * The first step that fails stops the compile with a message, and no text is returned.
 */
#include "game/level/LevelCompiler.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/resources/JsonValue.h"
#include "engine/resources/Template.h"
#include "game/level/GuardStartFacing.h"

namespace tiptoe {
namespace {

using Json = nlohmann::ordered_json;

/// Prop and guard templates go under the floor's managers; anything else stays on the floor.
Json& GroupOf(const Json& node, Json& floor, Json& props, Json& guards) {
  // A node without a text "template" gets an empty path, matches neither prefix and stays on the
  // floor. The rfind calls with position 0 test only the start of the path.
  const std::string path = node.contains("template") && node["template"].is_string() ? node["template"].get<std::string>() : "";
  if (path.rfind("Prefab/Props/", 0) == 0) return props;
  if (path.rfind("Prefab/Guard/", 0) == 0) return guards;
  return floor;
}


// Used for the node and again inside the reference path to it, and for the block of a moving
// platform, so one constant keeps them the same.
constexpr const char* kGroundName = "M_SA_ground_01";
// The look of the floor (content direction): warm grey floor, blue-grey walls, a green exit.
constexpr const char* kGroundColor = "#E6E0D6";
constexpr const char* kWallColor = "#8E9FB3";
constexpr const char* kMoverWallColor = "#7486A0";
constexpr const char* kPlatformColor = "#D2C8B8";
constexpr const char* kPadColor = "#4CC36A";
constexpr const char* kArchColor = "#2F8F4A";
constexpr const char* kBarColor = "#D9473B";

// A block of map cells: c0 and r0 are its first column and row, w and h its size in cells.
struct Rect {
  int c0 = 0, r0 = 0, w = 0, h = 0;
};

// The map is centred on the floor's origin, with the first row at the largest z. With W = 5 and a
// cell of 2, column 0 lies at x = -4 and column 4 at x = 4; with H = 3, row 0 lies at z = 2 and
// row 2 at z = -2.
struct Grid {
  int W = 0, H = 0;
  float cell = 1;
  std::vector<std::string> rows;
  char At(int c, int r) const { return rows[r][c]; }
  /// World x, z of the middle of a block of cells.
  float X(float c) const { return (c - (W - 1) * 0.5f) * cell; }
  float Z(float r) const { return ((H - 1) * 0.5f - r) * cell; }
  // The middle of a block may fall between two cells: c0 = 1 and w = 2 give column 1.5, which is
  // why X and Z take fractions.
  float X(const Rect& q) const { return X(q.c0 + (q.w - 1) * 0.5f); }
  float Z(const Rect& q) const { return Z(q.r0 + (q.h - 1) * 0.5f); }
};

// Three decimals drop the noise of widening floats to doubles: 0.3f would otherwise be written as
// 0.30000001192092896.
double Round(double v) { return std::round(v * 1000.0) / 1000.0; }
Json Vec(double x, double y, double z) { return Json::array({Round(x), Round(y), Round(z)}); }

Json ToJson(const JsonValue& v) {
  switch (v.type()) {
    case JsonValue::Type::Null: return nullptr;
    case JsonValue::Type::Bool: return v.AsBool();
    case JsonValue::Type::Number: {
      const double d = v.AsNumber();
      // Whole numbers are written as integers, so 90 stays 90 and does not become 90.0. The bound
      // keeps the cast well within the range of long long.
      if (d == std::floor(d) && std::fabs(d) < 1e15) return static_cast<long long>(d);
      return d;
    }
    case JsonValue::Type::String: return v.AsString();
    case JsonValue::Type::Array: {
      Json a = Json::array();
      for (const auto& item : v.items()) a.push_back(ToJson(item));
      return a;
    }
    case JsonValue::Type::Object: {
      Json o = Json::object();
      for (const auto& [name, value] : v.members()) o[name] = ToJson(value);
      return o;
    }
  }
  return nullptr;
}

/// Greedy cover of the set cells by rectangles: widest run first, then as deep as it stays full.
std::vector<Rect> Cover(std::vector<std::vector<bool>> mask, int W, int H) {
  // The mask is a copy, so cells can be ticked off without changing the caller's grid. For the
  // rows "##." and "###" the first rectangle is 2 by 2 at column 0, and the cell left over at
  // column 2 of the second row becomes a 1 by 1.
  std::vector<Rect> out;
  for (int r = 0; r < H; ++r)
    for (int c = 0; c < W; ++c) {
      if (!mask[r][c]) continue;
      Rect q{c, r, 0, 1};
      while (c + q.w < W && mask[r][c + q.w]) ++q.w;
      // Tests only the columns of the run found above; a row that is set further out still counts
      // as full, and its surplus cells are covered by a later rectangle.
      auto rowFull = [&](int rr) {
        for (int cc = c; cc < c + q.w; ++cc)
          if (!mask[rr][cc]) return false;
        return true;
      };
      while (r + q.h < H && rowFull(r + q.h)) ++q.h;
      // Clearing the covered cells keeps the rectangles from overlapping and lets the scan go on
      // from the next set cell.
      for (int rr = r; rr < r + q.h; ++rr)
        for (int cc = c; cc < c + q.w; ++cc) mask[rr][cc] = false;
      out.push_back(q);
    }
  return out;
}

/// The bounding rectangle of every cell holding `mark`; false when they do not fill it.
bool RectOf(const Grid& g, char mark, Rect& out, int& count) {
  // Starts as an inverted box, so the first matching cell sets all four edges.
  int c0 = g.W, r0 = g.H, c1 = -1, r1 = -1;
  count = 0;
  for (int r = 0; r < g.H; ++r)
    for (int c = 0; c < g.W; ++c)
      if (g.At(c, r) == mark) {
        ++count;
        c0 = std::min(c0, c), r0 = std::min(r0, r), c1 = std::max(c1, c), r1 = std::max(r1, r);
      }
  // With no match `out` is left unchanged and `count` is 0, by which callers tell missing cells
  // from badly shaped ones.
  if (!count) return false;
  out = {c0, r0, c1 - c0 + 1, r1 - r0 + 1};
  // Three cells in an L have a 2 by 2 bounding box, and 3 is not 4, so they are refused. `out` is
  // filled in even then.
  return count == out.w * out.h;
}

Json Renderer(const char* color) { return {{"type", "MeshRenderer"}, {"mesh", "Box"}, {"color", color}}; }

bool FacingYaw(const JsonValue* options, const char* fallback, float& yaw, std::string& error) {
  // Both a missing options object and a missing "facing" lead to the fallback; a word that is not
  // in the table is an error rather than a silent north.
  const std::string facing = options ? options->GetString("facing", fallback) : fallback;
  static const std::map<std::string, float> kYaw = {{"north", 0}, {"east", 90}, {"south", 180}, {"west", 270}};
  auto it = kYaw.find(facing);
  if (it == kYaw.end()) {
    error = "facing \"" + facing + "\" is not north, east, south or west";
    return false;
  }
  yaw = it->second;
  return true;
}

// Characters with a fixed meaning on the map. Movers and markers may not take them, even on a map
// that makes no use of 'T' or 'F'.
bool Reserved(char ch) { return ch == '#' || ch == '.' || ch == ' ' || ch == '~' || ch == 'S' || ch == 'T' || ch == 'E' || ch == 'F'; }

// Movers and markers name the characters they own.
struct Mover {
  char mark;
  bool platform;
  // Used for walls only; EmitMovers gives a platform a thickness of 1.
  float height;
  float delay;
  // Already in the form the LevelItemMove component gets: a list of objects with "moveDir" and
  // "timer".
  Json moves;
};

/// What one compile builds up, step by step: the checked description
/// (Validate), the cells sorted into ground and walls (SortCells), and the
/// floor's nodes (Merge, then Emit).
struct Floor {
  std::string name;
  Grid grid;
  float wallHeight = 1.5f;
  std::vector<Mover> movers;
  std::map<char, const JsonValue*> markers;  // into the parsed description

  std::vector<std::vector<bool>> ground, walls;
  // 0 or 1 once SortCells has passed; it decides whether the second spawn's node and the reference
  // to it are written.
  int spawns2 = 0;

  // Collects the floor's top-level nodes in the order the steps append them; EmitFloor moves them
  // into the root.
  Json children = Json::array();
  Json groundRefs = Json::array();
  LevelCompileStats counted;

  const Mover* MoverOf(char ch) const {
    for (const Mover& m : movers)
      if (m.mark == ch) return &m;
    // Null means that no mover owns the character, which is the usual case for map cells.
    return nullptr;
  }
};

/// Reads the name, the map and the movers and markers, and checks each.
bool Validate(const JsonValue& doc, Floor& floor, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = what;
    return false;
  };
  if (!doc.IsObject()) return fail("a level description is a JSON object");

  const std::string name = doc.GetString("name");
  if (name.empty()) return fail("\"name\" is missing");
  // The name becomes the last part of the template path in EmitFloor, so separators, dots and
  // spaces are kept out.
  for (char ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return fail("\"name\" may hold only letters, digits and _");
  floor.name = name;

  Grid& g = floor.grid;
  g.cell = static_cast<float>(doc.GetNumber("cell", 1));
  // Written as a negated comparison so that a NaN would be refused too.
  if (!(g.cell > 0)) return fail("\"cell\" must be above 0");
  const float wallHeight = static_cast<float>(doc.GetNumber("wallHeight", 1.5));
  if (!(wallHeight > 0)) return fail("\"wallHeight\" must be above 0");
  floor.wallHeight = wallHeight;
  const JsonValue* map = doc.Get("map");
  if (!map || !map->IsArray() || map->items().empty()) return fail("\"map\" must be a non-empty list of rows");
  for (size_t r = 0; r < map->items().size(); ++r) {
    const JsonValue& row = map->items()[r];
    if (!row.IsString() || row.AsString().empty()) return fail("map row " + std::to_string(r + 1) + " is not a text");
    g.rows.push_back(row.AsString());
  }
  g.H = static_cast<int>(g.rows.size());
  // Cells are counted in bytes, so a non-ASCII character in a row would take up more than one
  // cell.
  g.W = static_cast<int>(g.rows[0].size());
  // Equal row lengths are what allow Grid::At to index any row with any column below W without a
  // check of its own.
  for (int r = 0; r < g.H; ++r)
    if (static_cast<int>(g.rows[r].size()) != g.W)
      return fail("map row " + std::to_string(r + 1) + " has " + std::to_string(g.rows[r].size()) +
                  " cells, the first row " + std::to_string(g.W));

  if (const JsonValue* list = doc.Get("movers")) {
    if (!list->IsArray()) return fail("\"movers\" must be a list");
    for (size_t i = 0; i < list->items().size(); ++i) {
      const JsonValue& m = list->items()[i];
      const std::string at = "mover " + std::to_string(i + 1) + ": ";
      const std::string mark = m.GetString("mark");
      if (mark.size() != 1 || Reserved(mark[0])) return fail(at + "\"mark\" is one character not used by the map itself");
      const std::string kind = m.GetString("kind", "wall");
      if (kind != "wall" && kind != "platform") return fail(at + "\"kind\" is wall or platform");
      // A mover without a height of its own is as tall as the level's walls, and without a delay
      // it starts at 0.
      Mover mv{mark[0], kind == "platform", static_cast<float>(m.GetNumber("height", wallHeight)),
               static_cast<float>(m.GetNumber("delay", 0)), Json::array()};
      const JsonValue* moves = m.Get("moves");
      if (!moves || !moves->IsArray() || moves->items().empty()) return fail(at + "\"moves\" needs at least one [dx, dy, dz, seconds]");
      for (const JsonValue& step : moves->items()) {
        if (!step.IsArray() || step.items().size() != 4) return fail(at + "a move is [dx, dy, dz, seconds]");
        for (const JsonValue& n : step.items())
          if (!n.IsNumber()) return fail(at + "a move is [dx, dy, dz, seconds]");
        if (!(step.items()[3].AsNumber() > 0)) return fail(at + "a move takes more than 0 seconds");
        mv.moves.push_back({{"moveDir", Vec(step.items()[0].AsNumber(), step.items()[1].AsNumber(), step.items()[2].AsNumber())},
                            {"timer", Round(step.items()[3].AsNumber())}});
      }
      floor.movers.push_back(std::move(mv));
    }
  }
  if (const JsonValue* list = doc.Get("markers")) {
    if (!list->IsObject()) return fail("\"markers\" maps one character to a template node");
    for (const auto& [key, node] : list->members()) {
      if (key.size() != 1 || Reserved(key[0])) return fail("marker \"" + key + "\" is not one free character");
      if (!node.IsObject()) return fail("marker \"" + key + "\" must be a template node");
      // Only the address is kept, so the parsed document has to outlive the Floor's use of its
      // markers.
      floor.markers[key[0]] = &node;
    }
  }
  return true;
}

/// Sorts every cell into ground, wall or neither, and counts the spawns;
/// a cell no one owns is an error.
bool SortCells(Floor& floor, std::string& error) {
  const Grid& g = floor.grid;
  auto& ground = floor.ground;
  auto& walls = floor.walls;
  ground.assign(g.H, std::vector<bool>(g.W));
  walls.assign(g.H, std::vector<bool>(g.W));
  int spawns = 0, spawns2 = 0;
  for (int r = 0; r < g.H; ++r)
    for (int c = 0; c < g.W; ++c) {
      const char ch = g.At(c, r);
      const Mover* mv = floor.MoverOf(ch);
      // A typing error on the map is reported with its position, counted from 1, instead of
      // turning into plain ground.
      if (!Reserved(ch) && !mv && !floor.markers.count(ch)) {
        error = "map row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + ": unknown cell '" +
                std::string(1, ch) + "'";
        return false;
      }
      spawns += ch == 'S';
      spawns2 += ch == 'T';
      walls[r][c] = ch == '#';
      // Ground also runs under walls, spawns, exits, markers and wall movers, which leaves larger
      // areas for merging and no hole when a wall moves away. Blank and '~' cells stay open, and
      // so do the cells of a platform, because the platform itself is the floor there.
      ground[r][c] = ch != ' ' && ch != '~' && !(mv && mv->platform);
    }
  // Exactly one spawn is required, which also guarantees SpawnNode a cell to find.
  if (spawns != 1) {
    error = "the map needs exactly one spawn 'S', it has " + std::to_string(spawns);
    return false;
  }
  if (spawns2 > 1) {
    error = "the map has more than one second spawn 'T'";
    return false;
  }
  floor.spawns2 = spawns2;
  return true;
}

/// Merges the ground and the wall cells into as few boxes as the map allows.
void Merge(Floor& floor) {
  const Grid& g = floor.grid;
  const float wallHeight = floor.wallHeight;
  LevelCompileStats& counted = floor.counted;
  Json& children = floor.children;

  Json groundRoot = {{"name", "Ground"}, {"children", Json::array()}};
  Json& groundRefs = floor.groundRefs;
  for (const Rect& q : Cover(floor.ground, g.W, g.H)) {
    // The counter makes each wrapper's name unique, which the reference path below depends on.
    const std::string wrapper = "G" + std::to_string(counted.groundBoxes++);
    // The box is 1 thick and centred at y = -0.5, so its top lies at y = 0, where spawns and exits
    // are placed. The position sits on the wrapper and the scale on the child that carries the
    // mesh and collider.
    groundRoot["children"].push_back(
        {{"name", wrapper},
         {"position", Vec(g.X(q), -0.5, g.Z(q))},
         {"children", Json::array({{{"name", kGroundName},
                                    {"layer", "Ground"},
                                    {"scale", Vec(q.w * g.cell, 1, q.h * g.cell)},
                                    {"components", Json::array({Renderer(kGroundColor), {{"type", "BoxCollider"}}})}}})}});
    // The path must match the node names above, level by level, for the floor's list of ground
    // renderers to find the box.
    groundRefs.push_back({{"ref", "Ground/" + wrapper + "/" + kGroundName}});
  }
  children.push_back(std::move(groundRoot));

  // Wall boxes are centred at half their height, so with the default of 1.5 they reach from y = 0
  // to y = 1.5.
  Json wallRoot = {{"name", "Walls"}, {"children", Json::array()}};
  for (const Rect& q : Cover(floor.walls, g.W, g.H))
    wallRoot["children"].push_back({{"name", "W" + std::to_string(counted.wallBoxes++)},
                                    {"layer", "Wall"},
                                    {"position", Vec(g.X(q), wallHeight * 0.5, g.Z(q))},
                                    {"scale", Vec(q.w * g.cell, wallHeight, q.h * g.cell)},
                                    {"components", Json::array({Renderer(kWallColor), {{"type", "BoxCollider"}}})}});
  // A map without walls gets no empty "Walls" node. The ground needs no such test, since the spawn
  // cell alone yields a box.
  if (counted.wallBoxes) children.push_back(std::move(wallRoot));
}

/// A spawn point at the middle of the `mark` cells.
std::optional<Json> SpawnNode(const Grid& g, char mark, const char* nodeName, const JsonValue* options,
                              std::string& error) {
  Rect q;
  int count = 0;
  // The result can be ignored: SortCells has made sure of a single 'S' and at most one 'T', and
  // one cell always fills its own rectangle.
  RectOf(g, mark, q, count);
  float yaw = 0;
  if (!FacingYaw(options, "north", yaw, error)) return std::nullopt;
  return Json{{"name", nodeName}, {"position", Vec(g.X(q), 0, g.Z(q))}, {"rotation", Vec(0, yaw, 0)}};
}

// The exit: a pad with an arch on its far side, and the three trigger volumes
// the agent turns in by. Its forward points away from the approach: the agent
// walks 3 units on through the arch and turns round to face back out.
// A mirror level may give the second agent an exit of its own ('F').
std::optional<Json> ExitNode(const Grid& g, char mark, const char* nodeName, const JsonValue* options,
                             std::string& error) {
  Rect q;
  int count = 0;
  // RectOf's count separates the two messages: 0 means the mark is absent, anything else that its
  // cells have the wrong shape.
  if (!RectOf(g, mark, q, count)) {
    error = count ? std::string("the exit cells '") + mark + "' do not form one rectangle"
                  : std::string("the map has no exit '") + mark + "'";
    return std::nullopt;
  }
  float yaw = 0;
  if (!FacingYaw(options, "north", yaw, error)) return std::nullopt;
  // Turned by 90 or 270 degrees, the exit's right runs along the map's rows from top to bottom, so
  // width and depth swap. An exit 3 cells wide and 2 high with a cell of 1 has hw = 1.5 and hd = 1
  // facing north, but hw = 1 and hd = 1.5 facing east.
  const bool across = yaw == 90 || yaw == 270;
  const float hw = (across ? q.h : q.w) * g.cell * 0.5f;  // along the exit's right
  const float hd = (across ? q.w : q.h) * g.cell * 0.5f;  // along its forward
  // These pieces get a renderer and no collider, so the pad, arch and bar do not block anything
  // physically.
  auto visual = [](const char* n, Json pos, Json scale, const char* color) {
    return Json{{"name", n}, {"position", pos}, {"scale", scale}, {"components", Json::array({Renderer(color)})}};
  };
  auto trigger = [](const char* n, Json pos, Json size) {
    return Json{{"name", n},
                {"layer", "EndGame"},
                {"position", pos},
                {"components", Json::array({{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", size}}})}};
  };
  // Thickness of the arch. Shifting the posts inward by half of it keeps their outer faces flush
  // with the pad's edges.
  const float post = 0.3f;
  // Positions are local to the exit, with +z as its forward. The arch stands at the far edge,
  // while the "Forward" trigger is a strip 1 deep along the near edge: with hd = 2 it reaches from
  // z = -2 to z = -1. "Right" and "Left" are strips 1 wide along the sides.
  Json exitChildren = Json::array({
      visual("Pad", Vec(0, 0.03, 0), Vec(2 * hw, 0.06, 2 * hd), kPadColor),
      visual("ArchLeft", Vec(-(hw - post / 2), 1.25, hd - post / 2), Vec(post, 2.5, post), kArchColor),
      visual("ArchRight", Vec(hw - post / 2, 1.25, hd - post / 2), Vec(post, 2.5, post), kArchColor),
      visual("ArchTop", Vec(0, 2.5 + post / 2, hd - post / 2), Vec(2 * hw, post, post), kArchColor),
      trigger("Forward", Vec(0, 1, -(hd - 0.5)), Vec(2 * hw, 2, 1)),
      trigger("Right", Vec(hw - 0.5, 1, 0), Vec(1, 2, 2 * hd)),
      trigger("Left", Vec(-(hw - 0.5), 1, 0), Vec(1, 2, 2 * hd)),
  });
  // "guardsDown": the exit stays shut, a red bar across its arch, until
  // every guard of the floor is dead.
  const bool guardsDown = options && options->GetBool("guardsDown", false);
  // The flag is written only when it is wanted, so an ordinary exit keeps the component's own
  // default.
  Json endGame = {{"type", "ZK_EndGame"}};
  if (guardsDown) {
    endGame["_opensWhenGuardsDown"] = true;
    exitChildren.push_back(visual("Bar", Vec(0, 1.2, hd - post / 2), Vec(2 * hw, post, post), kBarColor));
  }
  return Json{{"name", nodeName},
              {"position", Vec(g.X(q), 0, g.Z(q))},
              {"rotation", Vec(0, yaw, 0)},
              {"components", Json::array({std::move(endGame)})},
              {"children", std::move(exitChildren)}};
}

/// The spawn points and the exits.
bool EmitSpawnsAndExits(const JsonValue& doc, Floor& floor, std::string& error) {
  const Grid& g = floor.grid;
  Json& children = floor.children;
  auto spawn = SpawnNode(g, 'S', "SpwanPos", doc.Get("spawn"), error);
  if (!spawn) {
    // SpawnNode's message speaks only of the facing, so the prefix tells which of the two spawns
    // is meant.
    error = "spawn: " + error;
    return false;
  }
  children.push_back(*spawn);
  if (floor.spawns2) {
    auto spawn2 = SpawnNode(g, 'T', "SpwanPos2", doc.Get("spawn2"), error);
    if (!spawn2) {
      error = "spawn2: " + error;
      return false;
    }
    children.push_back(*spawn2);
  }

  auto exit = ExitNode(g, 'E', "EndGame", doc.Get("exit"), error);
  if (!exit) return false;
  children.push_back(std::move(*exit));
  // The second exit is optional, but ExitNode treats a mark without cells as an error, so the map
  // is searched for 'F' first. The first exit has no such test and is therefore required.
  bool hasSecondExit = false;
  for (const std::string& row : g.rows) hasSecondExit = hasSecondExit || row.find('F') != std::string::npos;
  if (hasSecondExit) {
    auto exit2 = ExitNode(g, 'F', "EndGame2", doc.Get("exit2"), error);
    if (!exit2) return false;
    children.push_back(std::move(*exit2));
  }
  return true;
}

/// One kinematic piece moved by LevelItemMove per mover.
bool EmitMovers(Floor& floor, std::string& error) {
  const Grid& g = floor.grid;
  for (const Mover& mv : floor.movers) {
    Rect q;
    int count = 0;
    // One box is made per mover, so its cells have to fill a rectangle; two separate blocks need
    // two movers with different marks.
    if (!RectOf(g, mv.mark, q, count)) {
      error = count ? std::string("the cells of mover '") + mv.mark + "' do not form one rectangle"
                    : std::string("mover '") + mv.mark + "' has no cells on the map";
      return false;
    }
    // A platform is 1 thick and centred at y = -0.5, level with the fixed ground. A wall of height
    // 2 is centred at y = 1 and stands on it.
    const float h = mv.platform ? 1.f : mv.height;
    // The block takes the layer of what it stands in for, "Ground" or "Wall", so a moving piece is
    // on the same layer as the fixed ones.
    Json block = {{"name", mv.platform ? kGroundName : "Block"},
                  {"layer", mv.platform ? "Ground" : "Wall"},
                  {"scale", Vec(q.w * g.cell, h, q.h * g.cell)},
                  {"components", Json::array({Renderer(mv.platform ? kPlatformColor : kMoverWallColor), {{"type", "BoxCollider"}}})}};
    // The rigid body and the movement sit on the parent and the scaled box below it, so the moving
    // node itself stays unscaled.
    floor.children.push_back({{"name", std::string("Mover_") + mv.mark},
                              {"position", Vec(g.X(q), mv.platform ? -0.5 : h * 0.5, g.Z(q))},
                              {"components", Json::array({{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                                                          {{"type", "LevelItemMove"},
                                                           {"startDelay", Round(mv.delay)},
                                                           {"listLevelItemData", mv.moves}}})},
                              {"children", Json::array({std::move(block)})}});
    ++floor.counted.movers;
  }
  return true;
}

/// The markers' copies, the extras and the "props" and "guards" lists, each
/// prop and guard under its manager.
bool EmitPlacedNodes(const JsonValue& doc, Floor& floor, std::string& error) {
  const Grid& g = floor.grid;
  Json& children = floor.children;
  auto fail = [&](const std::string& what) {
    error = what;
    return false;
  };
  // Filled from markers, extras and the two lists alike and attached only at the end, so each
  // manager gets a single group.
  Json propNodes = Json::array(), guardNodes = Json::array();
  // The map is ordered by character and the cells are read row by row, so the same description
  // yields the same node order and numbering.
  for (const auto& [mark, node] : floor.markers) {
    int index = 0;
    for (int r = 0; r < g.H; ++r)
      for (int c = 0; c < g.W; ++c) {
        if (g.At(c, r) != mark) continue;
        Json copy = ToJson(*node);
        // Only the height of the marker's own position survives; x and z come from the cell. A
        // marker at [5, 0.5, 5] ends up at y = 0.5 over the middle of its cell.
        double y = 0;
        if (copy.contains("position") && copy["position"].is_array() && copy["position"].size() == 3)
          y = copy["position"][1].get<double>();
        copy["position"] = Vec(g.X(static_cast<float>(c)), y, g.Z(static_cast<float>(r)));
        if (!copy.contains("name")) copy["name"] = std::string("Marker_") + mark;
        // Numbering starts at 1 for each mark, so a marker named "Coin" on two cells gives
        // "Coin_1" and "Coin_2".
        copy["name"] = copy["name"].get<std::string>() + "_" + std::to_string(++index);
        // GroupOf reads the template path and returns before push_back moves the node away, so the
        // copy is still whole when it is looked at.
        GroupOf(copy, children, propNodes, guardNodes).push_back(std::move(copy));
        ++floor.counted.markers;
      }
  }

  if (const JsonValue* extras = doc.Get("extras")) {
    if (!extras->IsArray()) return fail("\"extras\" must be a list of template nodes");
    for (const JsonValue& node : extras->items()) {
      if (!node.IsObject()) return fail("\"extras\" must be a list of template nodes");
      // Unlike markers, extras keep the position and name they were written with.
      Json copy = ToJson(node);
      GroupOf(copy, children, propNodes, guardNodes).push_back(std::move(copy));
    }
  }
  // The floor drives its props and guards through their managers, so every
  // prop and guard template sits under one of the two.
  for (const char* section : {"props", "guards"}) {
    const JsonValue* list = doc.Get(section);
    if (!list) continue;
    if (!list->IsArray()) return fail(std::string("\"") + section + "\" must be a list of template nodes");
    for (const JsonValue& node : list->items()) {
      if (!node.IsObject()) return fail(std::string("\"") + section + "\" must be a list of template nodes");
      (section[0] == 'p' ? propNodes : guardNodes).push_back(ToJson(node));
    }
  }
  // Both manager nodes are written even when their lists are empty.
  children.push_back({{"name", "Props"}, {"components", Json::array({{{"type", "ZK_PropManager"}}})}, {"children", std::move(propNodes)}});
  children.push_back({{"name", "Guards"}, {"components", Json::array({{{"type", "ZK_GuardManager"}}})}, {"children", std::move(guardNodes)}});
  return true;
}

/// The floor's root around its nodes, as text; it must load as a template
/// whose walking guards start facing the way they first go.
bool EmitFloor(Floor& floor, std::string& text, std::string& error) {
  // The references use the node names given by EmitSpawnsAndExits, so the spellings must stay the
  // same in both places.
  Json floorData = {{"type", "ZK_FloorData"}, {"SpwanPos", {{"ref", "SpwanPos"}}}};
  if (floor.spawns2) floorData["SpwanPos2"] = {{"ref", "SpwanPos2"}};
  // Moves the references, and below it the child nodes, out of the Floor, so nothing may read them
  // after this step.
  floorData["_groundMeshRendererList"] = std::move(floor.groundRefs);
  Json root = {{"name", floor.name}, {"components", Json::array({std::move(floorData)})}, {"children", std::move(floor.children)}};
  text = root.dump(1, '\t') + "\n";
  // Loading the finished text here brings out faults in marker and extra nodes, which the earlier
  // steps only checked for being objects.
  auto loaded = Templates::Parse("Level/Formal/" + floor.name, text);
  if (!loaded) {
    error = "the floor does not load as a template (the lines above name the fault)";
    return false;
  }
  // All badly facing guards are gathered into one message, so an author can correct them in one
  // go.
  std::string facing;
  for (const GuardStartFacingFault& f : FindGuardStartFacingFaults(loaded->root)) {
    // "%g" writes a whole yaw as 90 rather than 90.000000, ready to be copied into the
    // description.
    char yaw[16];
    std::snprintf(yaw, sizeof yaw, "%g", f.wantedYaw);
    facing += std::string(facing.empty() ? "" : "; ") + "guard \"" + f.guard + "\" starts facing " +
              std::to_string(std::lround(f.offDegrees)) + " degrees away from the way it first goes (give its StartPoint the rotation [0, " +
              yaw + ", 0])";
  }
  if (!facing.empty()) {
    error = facing;
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> LevelCompiler::Compile(std::string_view source, std::string_view sourceName,
                                                  std::string& error, LevelCompileStats* stats) {
  const std::string where(sourceName);
  auto fail = [&](const std::string& what) -> std::optional<std::string> {
    // Puts the source's name in front of each message, so the steps themselves need not know it.
    error = where + ": " + what;
    return std::nullopt;
  };
  std::string parseError;
  auto doc = JsonValue::Parse(source, &parseError);
  if (!doc) return fail(parseError);

  // Holds pointers into `doc` through its markers; both live until Compile returns.
  Floor floor;
  std::string what;
  // The short circuit matters: SortCells looks up movers and markers and indexes the grid, all of
  // which Validate has to fill in and check first.
  if (!Validate(*doc, floor, what) || !SortCells(floor, what)) return fail(what);
  Merge(floor);
  std::string text;
  // EmitFloor comes last because it uses up the nodes the others append; `what` holds the message
  // of whichever step failed.
  if (!EmitSpawnsAndExits(*doc, floor, what) || !EmitMovers(floor, what) || !EmitPlacedNodes(*doc, floor, what) ||
      !EmitFloor(floor, text, what))
    return fail(what);
  // Written only on success, so after a failure the caller's numbers are unchanged.
  if (stats) *stats = floor.counted;
  return text;
}

}  // namespace tiptoe
