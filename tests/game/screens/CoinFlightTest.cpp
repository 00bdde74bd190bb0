// Coins paid out on a screen fly from its middle into the HUD's coin counter.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/MC_CoinFlight.h"
#include "game/effects/ZK_Effect.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/screens/UI_Diplomats.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

class CoinFlightTest : public ScreensFixture {};

TEST_F(CoinFlightTest, ThePaidCoinsFlyFromTheMiddleIntoTheCounterAndAreGone) {
  BootOnScreens();
  UI_Diplomats::instance()->PlayCoinEffect(Vec3(0));
  MC_CoinFlight* flight = nullptr;
  // The list can hold empty references, hence the test of e first. The loop runs to the end, so
  // with several coin flights the last in the list is the one followed.
  for (const Ref<ZK_Effect>& e : Zk_EffectManager::instance()->_lifeEffectList)
    if (e && e->GetComponent<MC_CoinFlight>()) flight = e->GetComponent<MC_CoinFlight>();
  ASSERT_NE(flight, nullptr) << "the scene's money effect is the coin flight";
  std::vector<Transform*> coins;
  // Child order matters below: the front coin is expected to leave first and the back coin last.
  for (int i = 0; i < flight->transform()->childCount(); ++i) coins.push_back(flight->transform()->GetChild(i));
  ASSERT_GE(coins.size(), 3u);

  Vec2 corners[4];
  Child("Game", "imgCoin")->GetComponent<RectTransform>()->GetScreenCorners(corners);
  const Vec2 counter = (corners[0] + corners[2]) * 0.5f;
  const Vec2 middle(Screen::width() / 2.f, Screen::height() / 2.f);
  // Worked out afresh at each call, since the coins move; the counter's place is taken once,
  // before the flight starts.
  auto onScreen = [](Transform* t) {
    Vec2 c[4];
    t->gameObject()->GetComponent<RectTransform>()->GetScreenCorners(c);
    return (c[0] + c[2]) * 0.5f;
  };

  Step(1, GameBoot::kDefaultHeadlessDt);
  EXPECT_LT(glm::length(onScreen(coins.back()) - middle), 40.f) << "the last coin has not left yet";
  // Starts far above a real distance, so a first coin that was never active leaves it there and
  // fails the check below.
  float closest = 1e9f;
  for (float t = 0; t < flight->Duration(); t += GameBoot::kDefaultHeadlessDt) {
    // The nearest approach is kept instead of a final position, because a coin is switched off on
    // arrival. An inactive coin is not measured.
    if (coins.front()->gameObject()->activeSelf()) closest = std::min(closest, glm::length(onScreen(coins.front()) - counter));
    Step(1, GameBoot::kDefaultHeadlessDt);
  }
  EXPECT_LT(closest, 0.1f * Screen::height()) << "the first coin reached the counter";
  // A few frames beyond the duration, so the check does not hang on the exact frame in which the
  // last coin lands. A coin also counts as gone when the object above it is switched off.
  Step(4, GameBoot::kDefaultHeadlessDt);
  for (Transform* c : coins) EXPECT_FALSE(c->gameObject()->activeInHierarchy()) << "every coin is gone once arrived";
}

}  // namespace
}  // namespace tiptoe::test
