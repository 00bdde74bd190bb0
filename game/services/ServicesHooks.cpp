/*
 * Points the game's hook slots at the service singletons. Each lambda looks up its singleton when
 * the hook is called, not when it is installed, and running Install again just assigns the same
 * slots anew.
 */
#include "game/services/ServicesHooks.h"

#include "game/core/GameHooks.h"
#include "game/services/EAnalyticsType.h"
#include "game/services/ZK_AD_Logic.h"
#include "game/services/ZK_Analytics_Logic.h"
#include "game/services/ZK_PushLogic.h"
#include "game/services/ZK_SDK.h"

namespace tiptoe {

void ServicesHooks::Install() {
  GameHooks& h = GameHooks::Get();
  h.initAdLogic = [] { ZK_AD_Logic::instance()->Init(); };
  h.addGameNumberAD = [] { ZK_AD_Logic::instance()->AddGameNumberAD(); };
  h.sdkSetLevel = [](int level) { ZK_SDK::instance()->SetLevel(level); };
  h.analyticsLevelDeath = [](const std::string& value) {
    ZK_Analytics_Logic::instance()->SendLogEvent(EAnalyticsType::LevelDeath, value);
  };
  h.initNotifications = [] { ZK_PushLogic::instance()->Init(); };
  h.vibrate = [](int time, int power) { ZK_AD_Logic::instance()->Vibrate(time, power); };
  h.sendLogEventInt = [](int type, int value) {
    // The slot takes the event type as a plain int, so callers must pass the enum's own number,
    // such as 1 for LevelPlay.
    ZK_Analytics_Logic::instance()->SendLogEvent(static_cast<EAnalyticsType>(type), value);
  };
}

}  // namespace tiptoe
