/*
 * Runs the game as one state machine. Awake loads the tables and the archive and stops in Loading;
 * Init then brings up the managers and enters GameMain, after which Update, FixedUpdate and
 * LateUpdate step only what the current state allows. SetGameState does the entry work of a new
 * state first, then records it, queues the event and calls the listener. Managers fetched with
 * existing() may be absent and are then skipped. Update ends by offering the archive for saving,
 * and SavePending does the same when the application pauses, quits or runs short of memory.
 */
#include "game/core/ZK_Game.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/audio/ZK_AudioPlayback.h"
#include "game/audio/ZK_GameData.h"
#include "game/core/GameBoot.h"
#include "game/core/GameScreens.h"
#include "game/core/ZK_GameEvent.h"
#include "game/core/ZK_Time.h"
#include "game/data/ZK_CoreData.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/items/ZK_ItemSystem.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_FloorData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Camera.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/player/ZK_Import.h"
#include "game/progression/ZK_NewbieGuide.h"
#include "game/progression/ZK_RewardSystem.h"
#include "game/progression/ZK_SignInSystem.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TaskSystem.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/screens/UI_Diplomats.h"
#include "game/services/EAnalyticsType.h"
#include "game/services/ZK_AD_Logic.h"
#include "game/services/ZK_Analytics_Logic.h"
#include "game/services/ZK_PushLogic.h"

namespace tiptoe {
namespace {

// Called on entering the main screen, either settlement and a fresh Playing, so no item effect
// carries over into the next run.
void ClearItemEffect() {
  if (ZK_ItemSystem* items = ZK_ItemSystem::existing()) items->ClearEffect();
}

// Sets the second agent even while it is switched off, whereas UpdateAgents steps it only when
// active.
void SetAgents(ECharacterState state) {
  if (ZK_Character* agent = ZK_Character::existing()) agent->SetCharacterState(state);
  if (ZK_Character2* agent = ZK_Character2::existing()) agent->SetCharacterState(state);
}

// Built on first use, so a listener can be set before the game object exists.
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
  // The switch has no default, so a compiler can warn when a new state lacks a name.
  return "?";
}

// There is one slot: a later call replaces the earlier listener, and an empty function turns it
// off.
void ZK_Game::SetStateListener(std::function<void(EGameState)> listener) { StateListener() = std::move(listener); }

void ZK_Game::Awake() {
  Application::SetTargetFrameRate(40);
  const bool tablesLoaded = DataModule::DataModuleManager::instance()->LoadAllDataModule();
  // The archive's minutes count from this epoch, so it is set before the archive is loaded.
  ZK_Time::instance()->Init();
  // Without its tables the game holds no texts, prices or levels, and its
  // first save would write that empty game over the player's archive.
  if (tablesLoaded) ZK_CoreData::instance()->LoadArchivedData();
  else ZK_CoreData::instance()->KeepArchiveUntouched();
  ZK_AD_Logic::instance()->Init();
  GameScreens::Get().Init();
  // Until Init leaves Loading, Update returns at once and SavePending writes nothing.
  SetGameState(EGameState::Loading);
}

void ZK_Game::Init() {
  // The flag is raised before any work, so a repeated or nested call returns here.
  if (_initialized) return;
  _initialized = true;
  if (detail::FindActiveInScenes<ZK_Camera>()) ZK_Camera::instance()->Init();
  ZK_SceneManager::instance()->Init();
  // The option counts levels from 1 and the index from 0: level 5 becomes index 4, and 0 keeps the
  // stored progress. This must come before the GameMain entry below, which refreshes the floor.
  if (GameBoot::Options().level > 0) {
    ZK_SceneManager* scene = ZK_SceneManager::instance();
    scene->_archiveInfo._curLevelIndex = GameBoot::Options().level - 1;
    scene->CalculateCurChapterInfo();
    scene->HandBackProgress();
  }
  if (ZK_Character* agent = ZK_Character::existing()) agent->Init();
  if (ZK_Character2* agent = ZK_Character2::existing()) agent->Init();
  ZK_ItemSystem::instance()->Init();
  ZK_NewbieGuide::instance()->Init();
  ZK_SkinSystem::instance()->Init();
  ZK_RewardSystem::instance()->Init();
  ZK_SkillSystem::instance()->Init();
  ZK_TrailingSystem::instance()->Init();
  // After the skills: the repeat list leaves out their unlock levels.
  ZK_SceneManager::instance()->InitRepeatLevel();
  ZK_PushLogic::instance()->Init();
  ZK_SignInSystem::instance()->Init();
  ZK_TaskSystem::instance()->Init();
  // Scripted and recorded input is timed from the frame after this one; loading
  // takes more or fewer frames depending on the screens, so the fixed steps
  // (movement, physics) restart their cadence here to meet that input alike.
  World::Current().RestartFixedSteps();
  SetGameState(EGameState::GameMain);
  ZK_AudioPlayback::instance()->Init();
  PlayAudio(static_cast<EAudioType>(kAudioBGM), true);
  // Re-applied so the audio player takes the stored switches.
  ZK_CoreData* data = ZK_CoreData::instance();
  data->SetBGMAudioOn(data->BGMAudioOn());
  data->SetAudioOn(data->AudioOn());
  Log::Error("~~~Game Initialize success");
  // A plot level chosen at start waits for the next frame: started in this one, its Playing
  // would be dispatched before GameMain (the bus delivers newest first) and the menu would
  // open over the level.
  _startOptionsPending = true;
}

// Runs from Update on the first GameMain frame after Init. Normal means that no plot level was
// asked for. The plot index also counts from 1: 3 becomes index 2, while 0 leaves the package at
// its stored level.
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
  // EnterState must run while _gameState still holds the old state: its Playing case compares
  // against it to tell a resume or a pass from a new run.
  EnterState(value);
  _lastGameState = _gameState;
  _gameState = value;
  ZK_GameEvent::instance()->SendEvent(EEventID::GameState, std::make_shared<EventParamOf<EGameState>>(value));
  if (StateListener()) StateListener()(value);
}

void ZK_Game::EnterState(EGameState value) {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  switch (value) {
    case EGameState::GameMain:
      // Read before SelectLevelType below switches to Normal; afterwards the plot level just left
      // could no longer be recognised.
      UI_Diplomats::instance()->_exitGameInPlot = scene && scene->CurLevelType() != ELevelType::Normal;
      ClearItemEffect();
      ZK_TrailingSystem::instance()->StopTryOutTrailing();
      if (scene) {
        scene->SelectLevelType(ELevelType::Normal);
        scene->RefreshLevel();
      }
      SetAgents(ECharacterState::Spawn);
      if (scene) scene->RefreshPlotRemind();
      break;
    case EGameState::Playing:
      // A resume from a pause continues the run untouched.
      if (_gameState == EGameState::Pause) break;
      // Coming from GamePassing keeps the current run's time, coins and revives; from other states
      // a new run begins.
      if (_gameState != EGameState::GamePassing) ZK_CoreData::instance()->StartNewGame();
      ZK_AD_Logic::instance()->AddGameNumberAD();
      ClearItemEffect();
      ZK_CoreData::instance()->_isADPlayer = true;
      SetAgents(ECharacterState::Spawn);
      break;
    case EGameState::SelectLevel:
      SetAgents(ECharacterState::Spawn);
      break;
    case EGameState::Settlement:
      ClearItemEffect();
      break;
    case EGameState::SettlementSucceed:
      ClearItemEffect();
      // Only a success checks for skill unlocks; the Settlement case above does not.
      ZK_SkillSystem::instance()->CheckUnlockSkill();
      break;
    // These states need no entry work, but SetGameState still announces them.
    case EGameState::None:
    case EGameState::GamePassing:
    case EGameState::Revive:
    case EGameState::Pause:
    case EGameState::Loading:
      break;
  }
}

namespace {
// A short falling sting; a one-shot effect, so the sound switch silences it.
const PrefabRef kCaughtSound{"Audio/Caught"};
}  // namespace

int DeathCauseTextID(EDeathCause cause) {
  switch (cause) {
    case EDeathCause::Spotted: return 19;
    case EDeathCause::WokenSleeper: return 720;
    case EDeathCause::Laser: return 721;
    case EDeathCause::PowerGrid: return 722;
    case EDeathCause::TrapDoor: return 723;
    case EDeathCause::Fall: return 724;
  }
  // A value outside the enum falls back to the Spotted text.
  return 19;
}

void ZK_Game::CharacterDead(EDeathCause cause) {
  // The first catch moves the state to Revive, so a second one in the same run stops here and
  // cannot replace the cause or the time.
  if (_gameState != EGameState::Playing) return;
  _deathCause = cause;
  _caughtTime = Time::time();
  PlayAudio(kCaughtSound);
  SetAgents(ECharacterState::Dead);
  SetGameState(EGameState::Revive);
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  // Main-line deaths are reported by level number, index 4 as "5"; plot levels all report "0".
  const std::string param =
      scene->CurLevelType() != ELevelType::Normal ? "0" : std::to_string(scene->_archiveInfo._curLevelIndex + 1);
  ZK_Analytics_Logic::instance()->SendLogEvent(EAnalyticsType::LevelDeath, param);
}

// Caught at 12.0 s, this holds at 12.9 and ends at 13.0. The starting value -1 stands for no catch
// yet.
bool ZK_Game::InCaughtBeat() const {
  return _gameState == EGameState::Revive && _caughtTime >= 0 && Time::time() - _caughtTime < kCaughtBeat;
}

void ZK_Game::GamePass() { ZK_SceneManager::instance()->GamePass(); }

void ZK_Game::CharacterReviveSucceed() {
  ZK_CoreData::instance()->_curGameData._reviveNum += 1;
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  // A plot level is rebuilt and played at once; the main line goes back to the main screen and
  // waits for a touch.
  if (scene->CurLevelType() != ELevelType::Normal)
    SelectLevelTypeToPlay(scene->CurLevelType());
  else
    SetGameState(EGameState::GameMain);
}

// The type is chosen before the refresh, which builds from it. Entering Playing sets the agents to
// Spawn, so StartIdleAgents has to come last. If the state is already Playing, SetGameState
// returns early and no entry work runs.
void ZK_Game::SelectLevelTypeToPlay(ELevelType type) {
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  scene->SelectLevelType(type);
  scene->RefreshLevel();
  SetGameState(EGameState::Playing);
  StartIdleAgents();
}

void ZK_Game::CheckChestRoom() {
  const ArchivedData_Character& archive = ZK_CoreData::instance()->_archivedData;
  const int chestRooms = static_cast<int>(ZK_RewardSystem::instance()->_rewardChestList.size());
  // Three keys are not enough once every room has been entered: with 5 rooms in the list, a count
  // of 4 still opens one and 5 goes to the main screen.
  if (archive._keyNumber >= 3 && archive._openRewardNumber < chestRooms) {
    GameScreens::Get().ShowChestRoom();
    return;
  }
  GameContinue();
}

void ZK_Game::OnApplicationPause(bool paused) {
  if (paused) SavePending();
}

void ZK_Game::SavePending() {
  // During Loading the managers are not yet set up, so nothing is written.
  if (_gameState == EGameState::Loading) return;
  if (ZK_CoreData* data = ZK_CoreData::existing()) data->RealSaveData();
}

// One slot holds the remembered state, so pause and resume must alternate. Returning to Playing
// leaves the run untouched, while returning to GameMain repeats its full entry work and refreshes
// the floor.
void ZK_Game::GamePause(bool set) {
  if (set) {
    _tempState = _gameState;
    SetGameState(EGameState::Pause);
  } else {
    SetGameState(_tempState);
  }
}

// The type picks the clip, but music is always handed to the player as BGM. A missing clip returns
// early and leaves _bgm as it was.
ZK_Sound* ZK_Game::PlayAudio(EAudioType type, bool isBGM) {
  const PrefabRef clip = ZK_GameData::instance()->GetAudioClip(type);
  if (clip.empty()) return nullptr;
  if (!isBGM) return PlayAudio(clip);
  _bgm = ZK_AudioPlayback::instance()->Play2D_BGM(clip, EAudioType::BGM);
  return _bgm;
}

ZK_Sound* ZK_Game::PlayAudio(const PrefabRef& audio) {
  if (audio.empty()) return nullptr;
  return ZK_AudioPlayback::instance()->Play2D(audio);
}

void ZK_Game::Update() {
  if (_gameState == EGameState::Loading) return;
  const float dt = Time::deltaTime();
  ZK_CoreData::instance()->DoUpdate(dt);
  // Input is stepped before CheckStartPlaying reads the fingers further down.
  ZK_Import::instance()->DoUpdate();
  if (Zk_EffectManager* effects = Zk_EffectManager::existing()) effects->DoUpdate(dt);
  if (ZK_SkillSystem* skills = ZK_SkillSystem::existing()) skills->DoUpdate(dt);
  // The state is read once: after a catch inside UpdateAgents, the scene and items still finish
  // this frame's step, and the new state takes effect in the next.
  switch (_gameState) {
    case EGameState::GamePassing:
      // While the pass plays out only the agents move; the scene and items are not stepped.
      UpdateAgents(dt);
      break;
    case EGameState::Playing:
      UpdateAgents(dt);
      if (ZK_SceneManager* scene = ZK_SceneManager::existing()) scene->DoUpdate(dt);
      if (ZK_ItemSystem* items = ZK_ItemSystem::existing()) items->DoUpdate(dt);
      break;
    case EGameState::GameMain:
      if (_startOptionsPending) {
        // Cleared first so the options apply once; the break keeps a touch in this frame from
        // starting the main-line level as well.
        _startOptionsPending = false;
        ApplyStartOptions();
        break;
      }
      CheckStartPlaying();
      break;
    default:
      break;
  }
  // Writes only a changed archive. The event bus runs after this step, so changes made by its
  // handlers wait for the next frame or for SavePending.
  ZK_CoreData::instance()->RealSaveData();
}

void ZK_Game::UpdateAgents(float dt) {
  if (ZK_Character* agent = ZK_Character::existing()) agent->DoUpdate(dt);
  if (ZK_Character2* agent = ZK_Character2::existing(); agent && agent->isActiveAndEnabled()) agent->DoUpdate(dt);
}

// Both tests must pass, a held pointer and a non-empty finger list; otherwise the main screen
// stays.
void ZK_Game::CheckStartPlaying() {
  if (!ZK_Import::PrimaryPointerHeld()) return;
  if (ZK_Import::GetFingers(true).empty()) return;
  SetGameState(EGameState::Playing);
  StartIdleAgents();
}

// An agent in any state but Idle is left alone, so one still in Spawn is not pushed into play.
void ZK_Game::StartIdleAgents() {
  ZK_Character* agent = ZK_Character::existing();
  if (agent && agent->CharacterState() == ECharacterState::Idle) agent->SetCharacterState(ECharacterState::Playing);
  ZK_Character2* agent2 = ZK_Character2::existing();
  if (agent2 && agent2->CharacterState() == ECharacterState::Idle) agent2->SetCharacterState(ECharacterState::Playing);
}

void ZK_Game::FixedUpdate() {
  // The floor also moves behind the main screen, but freezes in Pause and Revive.
  if (_gameState != EGameState::GameMain && _gameState != EGameState::Playing) return;
  if (ZK_SceneManager* scene = ZK_SceneManager::existing()) scene->DoFixedUpdate(Time::fixedDeltaTime());
}

void ZK_Game::LateUpdate() {
  // Narrower than Update: during GamePassing the agents get their normal step but no late one.
  if (_gameState != EGameState::Playing) return;
  const float dt = Time::deltaTime();
  if (ZK_Character* agent = ZK_Character::existing()) agent->DoLateUpdate(dt);
  if (ZK_Character2* agent = ZK_Character2::existing(); agent && agent->isActiveAndEnabled()) agent->DoLateUpdate(dt);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Game, nullptr)
