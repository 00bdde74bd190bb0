#include "game/core/ZK_Game.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/core/GameBoot.h"
#include "game/core/GameHooks.h"
#include "game/core/ZK_GameEvent.h"
#include "game/core/ZK_Time.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Import.h"


namespace tiptoe {
namespace {

// Agent states as the agents' controllers number them.
constexpr int kAgentSpawn = 1;
constexpr int kAgentDead = 5;

void SetAgents(int state) { CallHook(GameHooks::Get().setAgentsState, state); }

std::function<void(EGameState)>& StateListener() {
  static std::function<void(EGameState)> listener;
  return listener;
}

}  // namespace

const char* GameStateName(EGameState state) {
  switch (state) {
    case EGameState::None: return "None";
    case EGameState::GameMain: return "GameMain";
    case EGameState::SelectLevel: return "SelectLevel";
    case EGameState::Playing: return "Playing";
    case EGameState::GamePassing: return "GamePassing";
    case EGameState::Revive: return "Revive";
    case EGameState::Pause: return "Pause";
    case EGameState::Settlement: return "Settlement";
    case EGameState::SettlementSucceed: return "SettlementSucceed";
    case EGameState::Loading: return "Loading";
  }
  return "?";
}

void ZK_Game::SetStateListener(std::function<void(EGameState)> listener) { StateListener() = std::move(listener); }

void ZK_Game::Awake() {
  GameHooks::Get().gameState = [] {
    ZK_Game* game = ZK_Game::existing();
    return game ? game->GameState() : EGameState::None;
  };
  Application::SetTargetFrameRate(40);
  DataModule::DataModuleManager::instance()->LoadAllDataModule();
  ZK_Time::instance()->Init();
  ZK_CoreData::instance()->LoadArchivedData();
  CallHook(GameHooks::Get().initAdLogic);
  CallHook(GameHooks::Get().initUICoordinator);
  SetGameState(EGameState::Loading);
}

void ZK_Game::Init() {
  if (_initialized) return;
  _initialized = true;
  GameHooks& hooks = GameHooks::Get();
  CallHook(hooks.initCamera);
  ZK_SceneManager::instance()->Init();
  if (GameBoot::Options().level > 0) {
    ZK_SceneManager* scene = ZK_SceneManager::instance();
    scene->_archiveInfo._curLevelIndex = GameBoot::Options().level - 1;
    scene->CalculateCurChapterInfo();
    scene->HandBackProgress();
  }
  CallHook(hooks.initAgents);
  CallHook(hooks.initItems);
  CallHook(hooks.initNewbieGuide);
  CallHook(hooks.initSkins);
  CallHook(hooks.initRewards);
  CallHook(hooks.initSkills);
  CallHook(hooks.initTrails);
  // After the skills: the repeat list leaves out their unlock levels.
  ZK_SceneManager::instance()->InitRepeatLevel();
  CallHook(hooks.initNotifications);
  CallHook(hooks.initSignIn);
  CallHook(hooks.initTasks);
  SetGameState(EGameState::GameMain);
  CallHook(hooks.initAudio);
  PlayAudio(static_cast<EAudioType>(kAudioBGM), true);
  // Re-applied so the audio player takes the stored switches.
  ZK_CoreData* data = ZK_CoreData::instance();
  data->SetBGMAudioOn(data->BGMAudioOn());
  data->SetAudioOn(data->AudioOn());
  Log::Error("~~~Game Initialize success");
  ApplyStartOptions();
}

void ZK_Game::ApplyStartOptions() {
  const GameBootOptions& options = GameBoot::Options();
  if (options.plotType == ELevelType::Normal) return;
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  if (options.plotIndex > 0) {
    scene->_plotPackageArchiveInfo[options.plotType]._curLevelIndex = options.plotIndex - 1;
    scene->HandBackPlotProgress();
  }
  SelectLevelTypeToPlay(options.plotType);
}

void ZK_Game::SetGameState(EGameState value) {
  if (value == _gameState) return;
  EnterState(value);
  _lastGameState = _gameState;
  _gameState = value;
  ZK_GameEvent::instance()->SendEvent(EEventID::GameState, std::make_shared<EventParamOf<EGameState>>(value));
  if (StateListener()) StateListener()(value);
}

void ZK_Game::EnterState(EGameState value) {
  GameHooks& hooks = GameHooks::Get();
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  switch (value) {
    case EGameState::GameMain:
      CallHook(hooks.setExitGameInPlot, scene && scene->CurLevelType() != ELevelType::Normal);
      CallHook(hooks.clearItemEffect);
      CallHook(hooks.stopTryOutTrailing);
      if (scene) {
        scene->SelectLevelType(ELevelType::Normal);
        scene->RefreshLevel();
      }
      SetAgents(kAgentSpawn);
      if (scene) scene->RefreshPlotRemind();
      break;
    case EGameState::Playing:
      // A resume from a pause continues the run untouched.
      if (_gameState == EGameState::Pause) break;
      if (_gameState != EGameState::GamePassing) ZK_CoreData::instance()->StartNewGame();
      CallHook(hooks.addGameNumberAD);
      CallHook(hooks.clearItemEffect);
      ZK_CoreData::instance()->_isADPlayer = true;
      SetAgents(kAgentSpawn);
      break;
    case EGameState::SelectLevel:
      SetAgents(kAgentSpawn);
      break;
    case EGameState::Settlement:
      CallHook(hooks.clearItemEffect);
      break;
    case EGameState::SettlementSucceed:
      CallHook(hooks.clearItemEffect);
      CallHook(hooks.checkUnlockSkill);
      break;
    case EGameState::None:
    case EGameState::GamePassing:
    case EGameState::Revive:
    case EGameState::Pause:
    case EGameState::Loading:
      break;
  }
}

void ZK_Game::CharacterDead() {
  if (_gameState != EGameState::Playing) return;
  SetAgents(kAgentDead);
  SetGameState(EGameState::Revive);
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  const std::string param =
      scene->CurLevelType() != ELevelType::Normal ? "0" : std::to_string(scene->_archiveInfo._curLevelIndex + 1);
  CallHook(GameHooks::Get().analyticsLevelDeath, param);
}

void ZK_Game::GamePass() { ZK_SceneManager::instance()->GamePass(); }

void ZK_Game::CharacterReviveSucceed() {
  ZK_CoreData::instance()->_curGameData._reviveNum += 1;
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  if (scene->CurLevelType() != ELevelType::Normal)
    SelectLevelTypeToPlay(scene->CurLevelType());
  else
    SetGameState(EGameState::GameMain);
}

void ZK_Game::SelectLevelTypeToPlay(ELevelType type) {
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  scene->SelectLevelType(type);
  scene->RefreshLevel();
  SetGameState(EGameState::Playing);
  StartIdleAgents();
}

void ZK_Game::CheckChestRoom() {
  const ArchivedData_Character& archive = ZK_CoreData::instance()->_archivedData;
  const int chestRooms = CallHookOr(GameHooks::Get().chestRoomCount, 0);
  if (archive._keyNumber >= 3 && archive._openRewardNumber < chestRooms) {
    CallHook(GameHooks::Get().showChestRoom);
    return;
  }
  GameContinue();
}

void ZK_Game::GamePause(bool set) {
  if (set) {
    _tempState = _gameState;
    SetGameState(EGameState::Pause);
  } else {
    SetGameState(_tempState);
  }
}

ZK_Sound* ZK_Game::PlayAudio(EAudioType type, bool isBGM) {
  GameHooks& hooks = GameHooks::Get();
  ZK_Sound* clip = CallHookOr(hooks.soundOf, static_cast<ZK_Sound*>(nullptr), type);
  if (!clip) return nullptr;
  if (!isBGM) return PlayAudio(clip);
  _bgm = CallHookOr(hooks.play2DBGM, static_cast<ZK_Sound*>(nullptr), clip, type);
  return _bgm;
}

ZK_Sound* ZK_Game::PlayAudio(ZK_Sound* audio) {
  if (!audio) return nullptr;
  return CallHookOr(GameHooks::Get().play2D, static_cast<ZK_Sound*>(nullptr), audio);
}

void ZK_Game::Update() {
  if (_gameState == EGameState::Loading) return;
  const float dt = Time::deltaTime();
  GameHooks& hooks = GameHooks::Get();
  ZK_CoreData::instance()->DoUpdate(dt);
  ZK_Import::instance()->DoUpdate();
  CallHook(hooks.effectsDoUpdate, dt);
  CallHook(hooks.skillsDoUpdate, dt);
  switch (_gameState) {
    case EGameState::GamePassing:
      CallHook(hooks.agentsDoUpdate, dt);
      break;
    case EGameState::Playing:
      CallHook(hooks.agentsDoUpdate, dt);
      if (ZK_SceneManager* scene = ZK_SceneManager::existing()) scene->DoUpdate(dt);
      CallHook(hooks.itemsDoUpdate, dt);
      break;
    case EGameState::GameMain:
      CheckStartPlaying();
      break;
    default:
      break;
  }
  ZK_CoreData::instance()->RealSaveData();
}

void ZK_Game::CheckStartPlaying() {
  // The primary pointer stands for the first finger on a phone.
  if (!Input::GetMouseButton(0) && Input::touchCount() == 0) return;
  if (ZK_Import::GetFingers(true).empty()) return;
  SetGameState(EGameState::Playing);
  StartIdleAgents();
}

void ZK_Game::StartIdleAgents() { CallHook(GameHooks::Get().startIdleAgents); }

void ZK_Game::FixedUpdate() {
  if (_gameState != EGameState::GameMain && _gameState != EGameState::Playing) return;
  if (ZK_SceneManager* scene = ZK_SceneManager::existing()) scene->DoFixedUpdate(Time::fixedDeltaTime());
}

void ZK_Game::LateUpdate() {
  if (_gameState != EGameState::Playing) return;
  CallHook(GameHooks::Get().agentsLateUpdate, Time::deltaTime());
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Game, nullptr)
