#pragma once
// Turns a compact level description into a floor template (the JSON object
// tree under "Level/Formal/"). A description draws the floor as a character
// map, one character per cell, the first row farthest from the camera (+z):
//
//   { "name": "guide1", "cell": 1, "wallHeight": 1.5,
//     "map": [ "#########",
//              "#...E...#",
//              "#.......#",
//              "#...S...#",
//              "#########" ],
//     "spawn": { "facing": "north" },   "exit": { "facing": "north" },
//     "movers":  [ { "mark": "a", "kind": "wall", "delay": 0.5,
//                    "moves": [ [0, 0, 4, 1.5], [0, 0, -4, 1.5] ] } ],
//     "markers": { "g": { "name": "Guard", "template": "Prefab/Guard/Patrol" } },
//     "props":   [ template nodes, in world units ],   (under the floor's ZK_PropManager)
//     "guards":  [ template nodes, in world units ],   (under the floor's ZK_GuardManager)
//     "extras":  [ template nodes, in world units ] }
//
// Cells: '#' wall, '.' ground, ' ' or '~' hole, 'S' spawn of agent 1, 'T'
// spawn of agent 2 (mirror levels), 'E' exit pad (the exit stands at the
// middle of all E cells), 'F' a second exit (mirror levels, facing from
// "exit2"; "exit": { "guardsDown": true } keeps it shut, barred, until every
// guard is dead). A mover's mark (one rectangle of cells) becomes a
// piece moved by LevelItemMove: a "wall" block over ground, or a "platform"
// (a piece of ground over a hole). A marker's character places a copy of its
// node at every such cell, standing on ground. An exit faces away from the
// way in: keep 4 cells free beyond it and 4 to each side of that point. Facings: north (+z), east
// (+x), south (-z), west (-x). Ground and walls are merged into as few boxes
// as the map allows; every ground box is named "M_SA_ground_01". Markers and
// extras that instance "Prefab/Props/..." or "Prefab/Guard/..." templates go
// under the floor's "Props" or "Guards" manager like the "props" and "guards" lists.
// The built floor must load as a template, and every walking guard's start
// point must face the way the guard first goes (game/level/GuardStartFacing.h).
#include <optional>
#include <string>
#include <string_view>

namespace tiptoe {

struct LevelCompileStats {
  int groundBoxes = 0;
  int wallBoxes = 0;
  int movers = 0;
  int markers = 0;
};

class LevelCompiler {
 public:
  /// The floor template's JSON text; none, with `error` naming the source and
  /// the place (row and column for map faults), when the description is wrong.
  static std::optional<std::string> Compile(std::string_view source, std::string_view sourceName,
                                            std::string& error, LevelCompileStats* stats = nullptr);
};

}  // namespace tiptoe
