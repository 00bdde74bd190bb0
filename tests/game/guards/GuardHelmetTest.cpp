// Guards wear their helmet in space levels only, on the shipped floors: the
// helmet follows the guard's model (it is moved under the model's animator).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/anim/Animator.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/guards/ZK_GuardManager.h"
#include "game/level/ZK_FloorData.h"
#include "tests/game/level/GameRun.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

// One shipped floor and whether its guards should show the helmet. An empty finger means the level
// needs no touch to start.
struct HelmetCase {
  const char* name;
  GameBootOptions options;
  const char* finger;  // a main-line level starts at the first touch
  bool worn;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of HelmetCase.
void PrintTo(const HelmetCase& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Field("options", c.options).Field("finger", c.finger).Field("worn", c.worn);
}

class GuardHelmet : public GameRun, public ::testing::WithParamInterface<HelmetCase> {
 protected:
  // Returns null when the floor, its guard manager or the guard list is missing or empty, so the
  // test stops at an assertion instead of dereferencing nothing.
  ZK_GuardBase* FirstGuard() {
    ZK_FloorData* floor = scene()._curLevelData.Get();
    if (!floor || !floor->_guardManager || floor->_guardManager->GuardList().empty()) return nullptr;
    return floor->_guardManager->GuardList().front().Get();
  }
};

TEST_P(GuardHelmet, WornInSpaceAndNowhereElse) {
  Boot(GetParam().options, GetParam().finger);
  ASSERT_TRUE(StepUntilState(EGameState::Playing, 300));
  ZK_GuardBase* guard = FirstGuard();
  ASSERT_NE(guard, nullptr);
  ASSERT_TRUE(guard->_objHelmet) << "every guard template names its helmet";
  // Checks the state in the hierarchy, since a helmet that is active itself would still be hidden
  // under an inactive parent.
  EXPECT_EQ(guard->_objHelmet->activeInHierarchy(), GetParam().worn);
  Animator* model = guard->gameObject()->GetComponentInChildren<Animator>(true);
  ASSERT_NE(model, nullptr);
  // Checked for every case: the helmet hangs under the model even on floors where it is not worn.
  EXPECT_EQ(guard->_objHelmet->transform()->parent(), model->transform()) << "it moves with the model";
}

// One space floor is set against a main-line and a mirror floor. The names become test name
// suffixes, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Floors, GuardHelmet,
                         ::testing::Values(HelmetCase{"SpaceStage3", Plot(ELevelType::Space, 3), "", true},
                                           HelmetCase{"MainLineLevel4", Level(4), "c1_l04", false},
                                           HelmetCase{"MirrorStage4", Plot(ELevelType::Mirror, 4), "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tiptoe::test
