// The moment a patrol guard sees the agent, played through the shipped first
// patrol floor with the screens on: the floor freezes under the HUD with the
// guard's fan red, a "!" over its head and a sting, and only after that beat
// does the failure card show, naming what ended the run.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "game/audio/ZK_AudioPlayback.h"
#include "game/audio/ZK_Sound.h"
#include "game/effects/ZK_Effect.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/guards/ZK_ConeOfSight.h"
#include "game/guards/ZK_Guard_Patrol.h"
#include "game/level/ZK_FloorData.h"
#include "game/screens/ScreenDriver.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

using S = EGameState;
using D = ScreenDriver;

class CaughtMomentTest : public ScreensFixture {
 protected:
  void CatchTheAgent() {
    GameBootOptions options = Level(4);
    options.screens = true;
    Boot(options, "danger/c1_l04_patrol");
    ASSERT_TRUE(StepUntilState(S::Revive, 700));
    Step(2, GameBoot::kDefaultHeadlessDt);  // the coordinator opens the card's form
  }
  ZK_Guard_Patrol* Catcher() {
    for (ZK_Guard_Patrol* g : scene()._curLevelData->gameObject()->GetComponentsInChildren<ZK_Guard_Patrol>())
      if (g->anim() && g->anim()->GetCurrentStateInfo().IsName("Police_FindChar")) return g;
    return nullptr;
  }
  static bool SymbolOver(ZK_Guard_Patrol* guard) {
    for (const Ref<ZK_Effect>& e : Zk_EffectManager::instance()->_lifeEffectList)
      if (e && e->gameObject()->name().starts_with("Symbol") && e->parent.Get() == guard->_guard.Get()) return true;
    return false;
  }
  static bool StingPlaying() {
    for (ZK_Sound* s : ZK_AudioPlayback::instance()->gameObject()->GetComponentsInChildren<ZK_Sound>())
      if (s->gameObject()->name().starts_with("Sound_Caught") && s->_source && s->_source->isPlaying()) return true;
    return false;
  }
};

TEST_F(CaughtMomentTest, TheFloorFreezesWithTheAlarmShownBeforeTheCardNamesTheCause) {
  CatchTheAgent();
  ZK_Guard_Patrol* guard = Catcher();
  ASSERT_NE(guard, nullptr);
  const Color fan = guard->_cone->m_ConeOfSightMat->GetColor("_Color");
  EXPECT_GT(fan.r, 0.9f);
  EXPECT_LT(fan.g, 0.3f) << "the fan of the guard that saw the agent turns red";
  EXPECT_TRUE(SymbolOver(guard)) << "a \"!\" over that guard";
  EXPECT_TRUE(StingPlaying());
  EXPECT_TRUE(D::Visible("Game", "GameRoot")) << "the HUD stays over the frozen floor";
  EXPECT_FALSE(D::Visible("GameRevive", "root")) << "the card waits out the beat";
  const Vec3 agentAt = ZK_Character::existing()->transform()->position();
  const Vec3 guardAt = guard->_guard.Get()->position();

  Frames(ZK_Game::kCaughtBeat);
  EXPECT_TRUE(D::Visible("GameRevive", "root"));
  EXPECT_FALSE(D::Visible("Game", "GameRoot"));
  EXPECT_EQ(TextOf("GameRevive", "root/Panel/Caught"), "You were spotted!");
  EXPECT_LT(glm::length(ZK_Character::existing()->transform()->position() - agentAt), 0.05f) << "the agent froze";
  EXPECT_LT(glm::length(guard->_guard.Get()->position() - guardAt), 0.05f) << "the guard froze";
}

}  // namespace
}  // namespace tiptoe::test
