#pragma once
// The game's real tables and archive, a scripted native SDK under the
// configured class name, an empty notification stand-in, and a record of
// every screen relay the ad logic makes, in order.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Notifications.h"
#include "tests/game/DataModule/TableRoot.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/services/ServicesSettings.h"
#include "game/services/ZK_AD_Logic.h"
#include "game/services/ZK_SDK.h"
#include "tests/game/services/ScriptedBridge.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RecordingScreens.h"

namespace tiptoe::test {

class ServicesFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Notifications::Reset();
    bridge = InstallScriptedBridge();
    // A first start: its new-user event makes the SDK object on the scripted bridge.
    ZK_CoreData::instance()->LoadArchivedData();
    screens.Register();
  }
  /// Replaces the SDK object by a new one, made on whatever bridge is registered
  /// now, with the scripted bridge's record emptied first.
  ZK_SDK* RemakeSdk() {
    if (ZK_SDK* old = ZK_SDK::existing()) world->DestroyImmediate(old->gameObject());
    bridge->calls.clear();
    return ZK_SDK::instance();
  }
  void TearDown() override {
    GameFixture::TearDown();
    NativeBridge::Reset();
    Notifications::Reset();
  }

  /// The native side reports an ad watched to the end, as a message to the SDK's object.
  void Complete(const std::string& message) { world->SendMessage("ZK_SDK", "onAdPlayCompleted", message); }
  void CompleteSite(const std::string& site) { Complete("{\"adSite\":\"" + site + "\"}"); }

  ZK_CoreData& core() { return *ZK_CoreData::instance(); }
  ZK_AD_Logic& ads() { return *ZK_AD_Logic::instance(); }
  /// The level catalogue over the real tables and the loaded archive.
  ZK_SceneManager& scene() {
    ZK_SceneManager* s = ZK_SceneManager::existing();
    if (!s) {
      s = ZK_SceneManager::instance();
      s->Init();
    }
    return *s;
  }

  TableRoot tables{""};
  std::shared_ptr<ScriptedBridge> bridge;
  RecordingScreens screens;
  /// The screen relays made, in order.
  std::vector<std::string>& relays = screens.calls;
};

}  // namespace tiptoe::test
