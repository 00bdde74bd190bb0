#pragma once
// The game's real tables and archive, a scripted native SDK under the
// configured class name, an empty notification stand-in, and a record of
// every hook the ad logic reaches (rewards and screen relays, in order).
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Notifications.h"
#include "game/core/GameHooks.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/services/ServicesSettings.h"
#include "game/services/ZK_AD_Logic.h"
#include "game/services/ZK_SDK.h"
#include "tests/game/DataModule/TableRoot.h"
#include "tests/game/services/ScriptedBridge.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {

class ServicesFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NativeBridge::Reset();
    Notifications::Reset();
    bridge = std::make_shared<ScriptedBridge>();
    NativeBridge::RegisterClass(ServicesSettings::Get().nativeBridgeClass, bridge);
    ZK_CoreData::instance()->LoadArchivedData();
    GameHooks& h = GameHooks::Get();
    h.refreshShowMoneyText = [this](bool delay) { hooks.push_back(std::string("refreshShowMoneyText ") + (delay ? "delayed" : "now")); };
    h.cbCloseSettlementSucceed = [this] { hooks.push_back("CB_CloseSettlementSucceed"); };
    h.cbAddCoin = [this] { hooks.push_back("CB_AddCoin"); };
    h.keyNumberChanged = [this] { hooks.push_back("CB_KeyNumberChanged"); };
    h.cbUnlockBossSkin = [this](int uid) { hooks.push_back("CB_UnlockBossSkin " + std::to_string(uid)); };
    h.cbUnlockTheme = [this](int type) { hooks.push_back("CB_UnlockTheme " + std::to_string(type)); };
    h.cbUnlockTrailing = [this](int uid) { hooks.push_back("CB_UnlockTrailing " + std::to_string(uid)); };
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
  std::vector<std::string> hooks;
};

}  // namespace tiptoe::test
