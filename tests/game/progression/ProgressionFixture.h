#pragma once
// A started game as far as progression needs it: the tables (the game's own,
// or the game's with some tables replaced), the archive in the fixture's data
// folder, and the progression systems initialised in the game's start-up
// order, with a record of the analytics events sent and of the calls made on
// the screens. Restart() ends the process and starts a new one on the same archive,
// so days and starts can be simulated with the fixed clock.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/ZK_Time.h"
#include "game/data/ZK_CoreData.h"
#include "game/player/ZK_Character.h"
#include "game/progression/SSkinInfo.h"
#include "game/progression/STrailingInfo.h"
#include "game/progression/ZK_RewardSystem.h"
#include "game/progression/ZK_SignInSystem.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TaskSystem.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "tests/game/services/ScriptedBridge.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RecordingScreens.h"

namespace tiptoe::test {

class ProgressionFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    _gameRoot = Resources::Root();
    bridge = InstallScriptedBridge();
  }

  void TearDown() override {
    _resourceRoot.reset();
    DataModule::DataModuleManager::Reset();
    Texture::ClearCache();
    std::error_code ec;
    if (!_tableRoot.empty()) std::filesystem::remove_all(_tableRoot, ec);
    GameFixture::TearDown();
  }

  /// Replaces table `name` ("TableSkinDrop") by `json` for this test; call before Start().
  void OverrideTable(const std::string& name, const std::string& json) { _overrides[name] = json; }

  /// What runs before the progression systems at start-up: tables, clock, archive.
  /// `beforeInit` may adjust the loaded global tuning (ZK_CoreData::_globalData).
  void Start(const std::function<void()>& beforeInit = {}) {
    UseTables();
    screens.Register();
    MakeAgent();
    ZK_Time::instance()->Init();
    ZK_CoreData::instance()->LoadArchivedData();
    if (beforeInit) beforeInit();
    ZK_SkinSystem::instance()->Init();
    ZK_RewardSystem::instance()->Init();
    ZK_TrailingSystem::instance()->Init();
    ZK_SignInSystem::instance()->Init();
    ZK_TaskSystem::instance()->Init();
    Save();
  }

  /// Writes the archive as the end of a frame does.
  void Save() { ZK_CoreData::instance()->RealSaveData(); }

  /// Ends this process (archive written) and starts the game again at `now`.
  void Restart(const LocalDateTime& now, const std::function<void()>& beforeInit = {}) {
    Save();
    SingletonRegistry::ResetAll();
    world.reset();
    world = std::make_unique<World>();
    Platform::SetFixedTime(now);
    Start(beforeInit);
  }

  static LocalDateTime Day(int year, int month, int day, int hour = 10) { return {year, month, day, hour, 0, 0, 0}; }

  ZK_CoreData& core() { return *ZK_CoreData::instance(); }
  ZK_SkinSystem& skins() { return *ZK_SkinSystem::instance(); }
  ZK_TrailingSystem& trails() { return *ZK_TrailingSystem::instance(); }
  ZK_RewardSystem& rewards() { return *ZK_RewardSystem::instance(); }
  ZK_SignInSystem& signIn() { return *ZK_SignInSystem::instance(); }
  ZK_TaskSystem& tasks() { return *ZK_TaskSystem::instance(); }

  /// The skin model and the trail the agent shows now ("Character_Ninja", "Trailing_Dust"); empty for none.
  std::string AgentShows(const char* prefix) const {
    Transform* show = ZK_Character::instance()->_rootShow.Get();
    for (int i = 0; i < show->childCount(); ++i) {
      GameObject* child = show->GetChild(i)->gameObject();
      if (child->activeSelf() && child->name().rfind(prefix, 0) == 0) return child->name().substr(0, child->name().find('('));
    }
    return {};
  }
  std::string WornModel() const { return AgentShows("Character_"); }
  std::string ShownTrail() const { return AgentShows("Trailing_"); }

  std::shared_ptr<ScriptedBridge> bridge;
  /// Every call on the screens since the test began, across restarts.
  RecordingScreens screens;
  /// The analytics events the native side received, in order.
  std::vector<NativeCall> Analytics() const { return bridge->Calls("logEvent"); }

 private:
  /// The agent, reduced to what skins and trails touch: the root of its look.
  void MakeAgent() {
    GameObject* agent = GameObject::Create("Agent");
    GameObject* show = GameObject::Create("Show");
    show->transform()->SetParent(agent->transform(), false);
    agent->AddComponent<ZK_Character>()->_rootShow = show->transform();
    ZK_Character::instance();
  }

  std::filesystem::path _gameRoot;
  std::filesystem::path _tableRoot;
  std::map<std::string, std::string> _overrides;
  std::unique_ptr<ScopedResourceRoot> _resourceRoot;
  static inline int _counter = 0;

 protected:
  /// The game's tables, with the overridden ones replaced, in a folder of their
  /// own; everything else of the content is linked in unchanged.
  void UseTables() {
    if (_overrides.empty() || _resourceRoot) return;
    namespace fs = std::filesystem;
    _tableRoot = fs::temp_directory_path() / ("tiptoe-tables-" + std::to_string(::getpid()) + "-" +
                                              std::to_string(++_counter));
    fs::remove_all(_tableRoot);
    fs::create_directories(_tableRoot / "Json");
    for (const auto& entry : fs::directory_iterator(_gameRoot)) {
      if (entry.path().filename() == "Json") continue;
      fs::create_directory_symlink(fs::absolute(entry.path()), _tableRoot / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(_gameRoot / "Json"))
      fs::copy_file(entry.path(), _tableRoot / "Json" / entry.path().filename());
    for (const auto& [name, json] : _overrides) std::ofstream(_tableRoot / "Json" / (name + ".json"), std::ios::trunc) << json;
    DataModule::DataModuleManager::Reset();
    _resourceRoot = std::make_unique<ScopedResourceRoot>(_tableRoot);
  }
};

}  // namespace tiptoe::test
