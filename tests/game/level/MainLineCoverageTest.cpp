// The main line (levels 1 to 50) is where a player meets the game's pieces:
// every guard kind, every road-point kind and every prop kind must be met on
// at least two of its floors, so none is seen once and forgotten. A floor
// counts once per kind however many copies it places; a level whose floor has
// not shipped yet counts for nothing.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Template.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {
namespace {

struct Kind {
  const char* what;       // as a level designer names it
  const char* component;  // the component that makes a piece of this kind ("ZK_Guard_*": any guard's)
  const char* field = nullptr;  // when set, only components with this bool field true count
};

const Kind kKinds[] = {
    {"patrol guard", "ZK_Guard_Patrol"},
    {"sleeping guard", "ZK_Guard_Sleep"},
    {"stand guard", "ZK_Guard_Stand"},
    {"shout guard", "ZK_Guard_Shout"},
    {"guard that dies when bumped", "ZK_Guard_*", "CanDead"},
    {"shout guard lying dead from the start", "ZK_Guard_Shout", "_isStartDead"},
    {"normal road point", "MC_RoadPoint_Normal"},
    {"stand road point", "MC_RoadPoint_Stand"},
    {"wait-time road point", "MC_RoadPoint_WaitTime"},
    {"wait-event road point", "MC_RoadPoint_WatiEvent"},
    {"crate", "ZK_Prop_Decorate"},
    {"wooden door", "ZK_Prop_WoodenDoor"},
    {"locked door", "ZK_Prop_LockingDoor"},
    {"laser", "ZK_Prop_Infrared"},
    {"glass", "ZK_Prop_Glass"},
    {"revolving door", "ZK_Prop_RevolvingDoor"},
    {"ejection box", "ZK_Prop_EjectionBox"},
    {"key card", "ZK_Prop_RewardKey"},
    {"cage", "ZK_Prop_Cage"},
    {"guard trigger", "ZK_Prop_GuardTrigger"},
    {"coin", "ZK_Prop_Coin"},
    {"power grid", "ZK_Prop_PowerGrid"},
    {"roof", "ZK_Prop_HouseTop"},
    {"trap door", "ZK_Prop_BoardTrap"},
    {"fan", "ZK_Prop_Blower"},
    {"money box", "MC_Prop_MoneyBox"},
    {"trail try-out pickup", "ZK_Prop_TryTrailing"},
    {"camouflage", "ZK_Prop_Camouflage"},
    {"moving piece", "LevelItemMove"},
    {"rotating piece", "LevelItemRotate"},
};

bool FieldIsTrue(const TemplateComponent& c, std::string_view field) {
  for (const TemplateField& f : c.fields)
    if (f.name == field) return f.value.IsBool() && f.value.AsBool();
  return false;
}

bool IsOfKind(const TemplateComponent& c, const Kind& kind) {
  if (!c.type) return false;
  const std::string_view want = kind.component;
  const bool matches = want.ends_with('*') ? std::string_view(c.type->name).starts_with(want.substr(0, want.size() - 1))
                                           : c.type->name == want;
  return matches && (!kind.field || FieldIsTrue(c, kind.field));
}

bool Places(const TemplateNode& node, const Kind& kind) {
  for (const TemplateComponent& c : node.components)
    if (IsOfKind(c, kind)) return true;
  for (const TemplateNode& child : node.children)
    if (Places(child, kind)) return true;
  return false;
}

class MainLineCoverageTest : public GameRun {};

TEST_F(MainLineCoverageTest, EveryGuardRoadPointAndPropKindIsMetOnAtLeastTwoFloors) {
  Boot();
  ASSERT_TRUE(StepUntilState(EGameState::GameMain, 100));
  std::map<std::string, std::vector<std::string>> floorsOf;
  int shipped = 0;
  for (const SLevelInfo& level : scene()._levelList) {
    if (!std::filesystem::exists(Resources::Root() / (level._levelPrefab + ".json"))) continue;
    auto floor = Templates::Load(level._levelPrefab);
    ASSERT_TRUE(floor) << level._levelPrefab;
    ++shipped;
    for (const Kind& kind : kKinds)
      if (Places(floor->root, kind)) floorsOf[kind.what].push_back(floor->root.name);
  }
  ASSERT_GE(shipped, 20) << "the first two chapters' floors were not found";
  for (const Kind& kind : kKinds) {
    const std::vector<std::string>& floors = floorsOf[kind.what];
    std::string names;
    for (const std::string& f : floors) names += " " + f;
    EXPECT_GE(floors.size(), 2u) << kind.what << " (" << kind.component << ") is met only on:" << names;
  }
}

}  // namespace
}  // namespace tiptoe::test
