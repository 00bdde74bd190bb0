// The one seam between the game logic and its forms: what start-up registers,
// and a call made with none registered.
#include "engine/core/Log.h"
#include "game/core/GameScreens.h"
#include "game/core/NoScreens.h"
#include "tests/game/level/GameRun.h"
#include "game/screens/UI_Diplomats.h"
#include "tests/support/RecordingScreens.h"

namespace tiptoe::test {
namespace {

class GameScreensTest : public GameRun {};

TEST_F(GameScreensTest, StartUpRegistersTheCoordinatorOrNoScreens) {
  for (const bool screens : {true, false}) {
    SCOPED_TRACE(screens ? "screens" : "no screens");
    SingletonRegistry::ResetAll();
    world.reset();
    world = std::make_unique<World>();
    GameBootOptions options;
    options.screens = screens;
    Boot(options);
    GameScreens* expected = screens ? static_cast<GameScreens*>(UI_Diplomats::instance()) : &NoScreens::Shared();
    EXPECT_EQ(&GameScreens::Get(), expected);
    // Without a loading form to carry it, the program made its own loader.
    EXPECT_EQ(GameObject::Find("Loading") != nullptr, !screens);
  }
}

TEST_F(GameScreensTest, ACallWithNoScreensRegisteredIsLoggedAndReachesNothing) {
  RecordingScreens recorder;
  recorder.Register();
  SingletonRegistry::ResetAll();  // forgets the registration with the singletons
  LogCapture log;
  GameScreens::Get().RefreshTask();
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Contains("no screens were registered"));
}

}  // namespace
}  // namespace tiptoe::test
