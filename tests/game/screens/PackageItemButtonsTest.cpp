// The HUD's item buttons in each story package: a player who owns the gun,
// the reducer and the potion gets in a package's stages only the ones the
// package offers; the others stay on the HUD behind their lock mark and cannot
// be pressed. Main-line levels offer all three.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/ui/Button.h"
#include "game/SUIFW/UIManager.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_IF_Game.h"
#include "game/services/EAnalyticsType.h"
#include "tests/game/level/GameRun.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

using D = ScreenDriver;

struct ItemCase {
  const char* name;
  ELevelType type;  // Normal: main-line level 1
  bool gun, reducer, potion;
};
void PrintTo(const ItemCase& c, std::ostream* os) {
  CaseFields(os)
      .Field("name", c.name)
      .Field("type", LevelTypeName(c.type))
      .Field("gun", c.gun)
      .Field("reducer", c.reducer)
      .Field("potion", c.potion);
}

// What each package's table row offers, written out so a changed row is seen here.
const ItemCase kCases[] = {
    {"MainLine", ELevelType::Normal, true, true, true},
    {"Space", ELevelType::Space, false, false, true},
    {"Football", ELevelType::Football, false, false, false},
    {"Mirror", ELevelType::Mirror, false, false, true},
    {"Hard", ELevelType::Hard, true, false, true},
    {"Glass", ELevelType::Glass, false, false, true},
    {"Dark", ELevelType::Dark, true, false, true},
    {"Kill", ELevelType::Kill, true, false, false},
    {"Small", ELevelType::Small, false, true, false},
};

class PackageItemButtons : public GameRun, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(PackageItemButtons, OnlyTheOfferedItemsCanBePressed) {
  const ItemCase& c = GetParam();
  GameBootOptions options = c.type == ELevelType::Normal ? Level(1) : Plot(c.type);
  options.screens = true;
  Boot(options, c.type == ELevelType::Normal ? "guide1" : "");  // a main-line level starts at the first touch
  ASSERT_TRUE(StepUntilState(EGameState::Playing, 300));
  for (ESkillType type : {ESkillType::Gun, ESkillType::Reducer, ESkillType::Potion})
    ZK_SkillSystem::instance()->GetSkill(type)->_isUnlock = true;
  auto* hud = dynamic_cast<UI_IF_Game*>(UIManager::GetInstance()->GetUI("Game"));
  ASSERT_NE(hud, nullptr);
  hud->Refresh();
  Step(2, GameBoot::kDefaultHeadlessDt);

  const struct {
    const char* button;
    const char* lock;
    bool offered;
  } items[] = {{"BtnGun", "ImgGunLock", c.gun}, {"BtnReducer", "ImgReducerLock", c.reducer},
               {"BtnPotion", "ImgPotionLock", c.potion}};
  for (const auto& item : items) {
    SCOPED_TRACE(item.button);
    ASSERT_TRUE(D::Visible("Game", item.button)) << "an owned item is always on the HUD";
    EXPECT_EQ(D::Visible("Game", item.lock), !item.offered);
    auto* button = screens::Get<Button>(hud->gameObject(), item.button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IsInteractable(), item.offered);
  }
}

INSTANTIATE_TEST_SUITE_P(Packages, PackageItemButtons, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tiptoe::test
