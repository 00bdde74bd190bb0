// The compact level descriptions: the shipped floors are what their
// descriptions give, and faulty descriptions are refused with the place named.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/JsonValue.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/level/LevelCompiler.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

// The descriptions are found relative to the resource root, in the tools folder beside it, so the
// working directory does not matter.
std::filesystem::path Descriptions() { return Resources::Root().parent_path() / "tools" / "levelc" / "levels"; }

TEST(LevelCompilerTest, ShippedFloorsMatchTheirDescriptions) {
  int floors = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Descriptions())) {
    if (entry.path().extension() != ".json") continue;
    auto source = ReadFile(entry.path());
    ASSERT_TRUE(source);
    std::string error;
    auto compiled = LevelCompiler::Compile(*source, entry.path().filename().string(), error);
    ASSERT_TRUE(compiled) << error;
    // The shipped floor is looked up by the name inside the description, not by the description's
    // file name. The parse result is used directly because the compile above has already accepted
    // the same text.
    const std::string name = JsonValue::Parse(*source, nullptr)->GetString("name");
    auto shipped = Resources::LoadText("Level/Formal/" + name);
    ASSERT_TRUE(shipped) << name << " is not in resources/Level/Formal";
    // The two are compared as whole texts, so even a change in number format or field order in the
    // compiler makes every affected floor count as out of date until it is compiled again.
    EXPECT_EQ(*shipped, *compiled) << name << " is out of date: run levelc " << entry.path();
    ++floors;
  }
  // Without a lower bound, an empty folder would run the loop zero times and pass.
  EXPECT_GE(floors, 8);
}

class LevelCompilerFloorTest : public GameFixture {};

TEST_F(LevelCompilerFloorTest, AFloorHasMergedGroundTheSpawnTheExitAndItsMovers) {
  // The map is five cells wide and six high, each cell one unit, with its centre at the origin and
  // its first row farthest along z. Row centres therefore run from z = 2.5 down to -2.5, and the
  // middle column lies at x = 0. The positions expected below follow from this.
  const char* source = R"({ "name": "t", "movers": [ { "mark": "a", "moves": [[0, 0, 2, 1]] } ],
    "map": [ "#####",
             "#EEE#",
             "#EEE#",
             "#.a.#",
             "#.S.#",
             "#####" ] })";
  std::string error;
  LevelCompileStats stats;
  auto json = LevelCompiler::Compile(source, "t.json", error, &stats);
  ASSERT_TRUE(json) << error;
  // Neighbouring ground cells must be joined into a single box instead of giving one box per cell.
  EXPECT_EQ(stats.groundBoxes, 1);
  EXPECT_EQ(stats.movers, 1);
  auto floor = Templates::Parse("Level/Formal/t", *json);
  ASSERT_TRUE(floor);
  GameObject* go = Templates::Instantiate(*floor);
  ASSERT_NE(go, nullptr);
  Transform* t = go->transform();
  ASSERT_NE(t->Find("Ground/G0/M_SA_ground_01"), nullptr);
  ASSERT_NE(t->Find("SpwanPos"), nullptr);
  // The spawn is in the fifth row: 2.5 - 4 = -1.5.
  EXPECT_EQ(t->Find("SpwanPos")->position(), Vec3(0, 0, -1.5f));
  for (const char* side : {"EndGame/Forward", "EndGame/Right", "EndGame/Left"}) {
    Transform* trigger = t->Find(side);
    ASSERT_NE(trigger, nullptr) << side;
    EXPECT_EQ(trigger->gameObject()->layer(), Layers::NameToLayer("EndGame"));
  }
  // The exit cells fill rows two and three, at z = 1.5 and 0.5, and the exit stands at the middle
  // of their rectangle, z = 1.
  EXPECT_EQ(t->Find("EndGame")->position(), Vec3(0, 0, 1));
  ASSERT_NE(t->Find("Mover_a"), nullptr);
  // The mover's mark is in the fourth row, so z = 2.5 - 3 = -0.5. Unlike the spawn and the exit it
  // is raised, to y = 0.75.
  EXPECT_EQ(t->Find("Mover_a")->position(), Vec3(0, 0.75f, -0.5f));
}

TEST(LevelCompilerTest, FaultyDescriptionsNameTheFault) {
  struct Case {
    const char* source;
    const char* fault;
  };
  // Rows and columns in the messages count from 1: in "SEq" the unknown cell is column 3. The two
  // exits of "SE." over "..E" touch only at a corner, so they cannot be one rectangle. The fourth
  // number of a move is its time in seconds, which is why [0, 0, 1, 0] is refused.
  const Case cases[] = {
      {R"({"map": ["#S#"]})", "\"name\" is missing"},
      {R"({"name": "../x", "map": ["S"]})", "only letters"},
      {R"({"name": "x", "map": ["#S.E", "#."]})", "map row 2 has 2 cells"},
      {R"({"name": "x", "map": ["SEq"]})", "row 1, column 3: unknown cell 'q'"},
      {R"({"name": "x", "map": ["..E"]})", "exactly one spawn"},
      {R"({"name": "x", "map": ["S.."]})", "no exit 'E'"},
      {R"({"name": "x", "map": ["SE.", "..E"]})", "do not form one rectangle"},
      {R"({"name": "x", "exit": {"facing": "up"}, "map": ["SE"]})", "facing \"up\""},
      {R"({"name": "x", "movers": [{"mark": "a", "moves": [[0, 0, 1, 0]]}], "map": ["SEa"]})", "more than 0 seconds"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(LevelCompiler::Compile(c.source, "bad.json", error)) << c.source;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.source << " gave: " << error;
    // Searching backwards from position 0 can only match at the very start, so this demands that
    // each message opens with the file label handed to Compile.
    EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
  }
}

// A walking guard turns only a tenth of the way each frame, so one placed
// facing off its way looks elsewhere for its first moments; such a floor is refused.
TEST(LevelCompilerTest, WalkingGuardsStartFacingTheWayTheyFirstGo) {
  struct Case {
    const char* guard;
    const char* fault;  // empty: accepted
  };
  // Yaw 0 looks along positive z and 90 along positive x, so a first point at [6, 0, 0] asks for a
  // yaw of 90. A start yaw of 80 is then 10 degrees off and still accepted, while 90 degrees off
  // is refused. For the turned guard the suggested yaw is 180 and not 270, because the way to [0,
  // 0, -6] is measured before the guard's own 90 degrees are added.
  const Case cases[] = {
      // The template's patrol faces north and walks north.
      {R"({"template": "Prefab/Guard/Patrol", "name": "P"})", ""},
      {R"({"template": "Prefab/Guard/Patrol", "name": "P",
           "overrides": [{"path": "RoadPoint/P1", "position": [6, 0, 0]}]})",
       "guard \"Guards/P\" starts facing 90 degrees away from the way it first goes (give its StartPoint the rotation [0, 90, 0])"},
      {R"({"template": "Prefab/Guard/Patrol", "name": "P",
           "overrides": [{"path": "StartPoint", "rotation": [0, 80, 0]}, {"path": "RoadPoint/P1", "position": [6, 0, 0]}]})", ""},
      // A turned guard: its start point's yaw is written in the guard's frame.
      {R"({"template": "Prefab/Guard/Patrol", "name": "P", "rotation": [0, 90, 0],
           "overrides": [{"path": "RoadPoint/P1", "position": [0, 0, -6]}]})",
       "(give its StartPoint the rotation [0, 180, 0])"},
      // Standing at its first point, it must face where that point looks.
      {R"({"template": "Prefab/Guard/Patrol", "name": "P",
           "overrides": [{"path": "RoadPoint/P1", "position": [0, 0, 0], "rotation": [0, -90, 0],
                          "component": "MC_RoadPoint_Normal", "fields": {"_pointType": 1}}]})",
       "starts facing 90 degrees away"},
      // A normal point where it starts is passed at once: the way goes on to the next one.
      {R"({"template": "Prefab/Guard/Patrol", "name": "P",
           "overrides": [{"path": "RoadPoint/P1", "position": [0, 0, 0], "rotation": [0, -90, 0]},
                         {"path": "RoadPoint/P2", "position": [0, 0, -4]}]})",
       "starts facing 180 degrees away"},
      {R"({"template": "Prefab/Guard/Stand", "name": "S", "overrides": [{"path": "StandPoint", "position": [-3, 0, 0]}]})",
       "guard \"Guards/S\""},
      {R"({"template": "Prefab/Guard/Shout", "name": "H", "overrides": [{"path": "RoadPoint/P1", "rotation": [0, 90, 0]}]})",
       "guard \"Guards/H\""},
      // A shout guard that lies dead from the start never walks.
      {R"({"template": "Prefab/Guard/Shout", "name": "H", "overrides": [{"path": "RoadPoint/P1", "rotation": [0, 90, 0]},
           {"path": "", "component": "ZK_Guard_Shout", "fields": {"_isStartDead": true}}]})", ""},
  };
  for (const Case& c : cases) {
    // The map is the smallest used here that has both a spawn and an exit, so the guard is the
    // only thing left to refuse.
    const std::string source = std::string(R"({"name": "x", "map": ["SE"], "guards": [)") + c.guard + "]}";
    std::string error;
    const bool compiled = LevelCompiler::Compile(source, "x.json", error).has_value();
    // Rows expected to compile end here, since the checks below hold only for refused ones.
    if (!*c.fault) {
      EXPECT_TRUE(compiled) << c.guard << " gave: " << error;
      continue;
    }
    EXPECT_FALSE(compiled) << c.guard;
    // The fault is looked for anywhere in the message, so a row may give just the part that
    // matters to it, such as the guard's path or the angle.
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.guard << " gave: " << error;
  }
}

}  // namespace
}  // namespace tiptoe::test
