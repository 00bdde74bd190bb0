// The state hash of every shipped floor's finger, played twice in the fixture
// and once by the program itself: all three must agree, so a floor plays the
// same game in a test as for a player, run after run.
#include <cstdio>
#include <memory>

#include "game/core/StateHash.h"
#include "tests/game/level/GameRun.h"
#include "tests/game/level/ShippedFloors.h"

namespace tiptoe::test {
namespace {

// Long enough for every finger to end its run, as in the program's floor tests.
constexpr int kFrames = 1600;

class StateHashTest : public GameRun, public ::testing::WithParamInterface<ShippedFloorRow> {
 protected:
  uint64_t PlayInFixture() {
    // Each game draws the program's random numbers from their start, as a new process does.
    Platform::SetRandomSeed(RandomSource::kDefaultSeed);
    states.clear();
    Boot(GetParam().options, GetParam().finger);
    PressSkills(GetParam().skills);  // as the program's --skill presses them
    Step(kFrames, GameBoot::kDefaultHeadlessDt);
    return StateHash::Compute();
  }

  /// The hash line the program prints for the same row; empty when it printed none.
  std::string PlayInProgram() {
    const ShippedFloorRow& row = GetParam();
    const bool level = row.start.find_first_not_of("0123456789") == std::string::npos;
    const std::string command = std::string("'") + TIPTOE_PROGRAM + "' --headless --no-state-lines --state-hash --frames " +
                                std::to_string(kFrames) + " --data-dir '" + (dataDir() / "program").string() + "' " +
                                (level ? "--level " : "--plot ") + row.start + " --finger '" +
                                (FingersDir() / (row.finger + ".json")).string() + "'" +
                                (row.skills.empty() ? "" : " --skill " + row.skills) + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    if (!out) return {};
    std::string line, last;
    char buf[256];
    while (std::fgets(buf, sizeof buf, out.get())) {
      line = buf;
      if (line.rfind("state-hash ", 0) == 0) last = line.substr(0, line.find_last_not_of("\n") + 1);
    }
    return last;
  }
};

TEST_P(StateHashTest, TheFixtureTwiceAndTheProgramPlayTheSameGame) {
  const uint64_t first = PlayInFixture();
  // A second game in the same test: a fresh world and singletons, as a new process has.
  TearDown();
  SetUp();
  const uint64_t second = PlayInFixture();
  EXPECT_EQ(StateHash::Line(first), StateHash::Line(second)) << "the fixture played two games";
  EXPECT_EQ(PlayInProgram(), StateHash::Line(first)) << "the program played another game than the fixture";
}

INSTANTIATE_TEST_SUITE_P(Floors, StateHashTest, ::testing::ValuesIn(ShippedFloorRows()),
                         [](const auto& info) {
                           std::string name = info.param.finger;
                           for (char& c : name)
                             if (c == '/') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace tiptoe::test
