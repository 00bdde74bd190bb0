#pragma once
// The one persistent object that owns the game loop and its state machine. It
// loads everything at start-up, drives every gameplay manager from its own
// per-frame, per-physics-step and late steps (gameplay components are not
// driven by the engine), and announces every state change on the event bus,
// where the UI coordinator opens the screen of the new state.
#include <functional>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabRef.h"
#include "game/core/EDeathCause.h"
#include "game/core/EGameState.h"
#include "game/core/Mono_Singleton_DontDestroyOnLoad.h"
#include "game/types/EAudioType.h"
#include "game/types/ELevelType.h"

namespace tiptoe {

class ZK_Sound;

class ZK_Game : public Mono_Singleton_DontDestroyOnLoad<ZK_Game> {
  TIPTOE_COMPONENT(ZK_Game)

 public:
  /// The main music's sound type.
  static constexpr int kAudioBGM = 1;

  EGameState GameState() const { return _gameState; }
  /// A change runs the new state's entry actions, then queues the GameState
  /// event; writing the current state does nothing.
  void SetGameState(EGameState value);
  /// The state before the last change.
  EGameState LastGameState() const { return _lastGameState; }

  /// Start-up, first stage: frame rate, tables, clock, archive, ads, UI; ends in Loading.
  void Awake() override;
  /// Start-up, second stage, once the main scene is loaded: every manager in
  /// order, then GameMain (the first floor) and the music.
  void Init();
  bool IsInitialized() const { return _initialized; }

  /// The agent was caught or fell; only in Playing. `cause` is kept for the
  /// failure card, and the caught moment (a sting, the frozen floor under the
  /// HUD) lasts kCaughtBeat seconds before the card shows.
  void CharacterDead(EDeathCause cause = EDeathCause::Spotted);
  /// Seconds between the catch and the failure card.
  static constexpr float kCaughtBeat = 1.f;
  /// True from the catch until the failure card shows.
  bool InCaughtBeat() const;
  /// What ended the last failed run.
  EDeathCause DeathCause() const { return _deathCause; }
  void GamePassing() { SetGameState(EGameState::GamePassing); }
  /// The pass animation is over: the catalogue counts the level and shows the success.
  void GamePass();
  /// Retry from the failure screen.
  void CharacterReviveSucceed();
  /// Builds a level of `type` and starts playing it at once.
  void SelectLevelTypeToPlay(ELevelType type);
  /// The success screen closed: the chest room with three keys, otherwise the main screen.
  void CheckChestRoom();
  void GameContinue() { SetGameState(EGameState::GameMain); }
  /// True remembers the state and pauses; false returns to the remembered state.
  void GamePause(bool set);
  void StartSettlement() { SetGameState(EGameState::Settlement); }

  /// Plays a sound of the sound table: once as a 2D effect, or as the music
  /// (remembered in _bgm). None when the table has no such sound.
  ZK_Sound* PlayAudio(EAudioType type, bool isBGM);
  /// Plays a sound template as a 2D effect; none for an empty reference.
  ZK_Sound* PlayAudio(const PrefabRef& audio);

  // ---- the loop ----
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  /// Before every other per-frame component (the event bus dispatches after it).
  int ExecutionOrder() const override { return -1000; }

  // ---- the application's life cycle ----
  // A phone may end an application in the background, or at any moment when
  // short of memory, without another frame: what changed since the last
  // frame's save (a change made while handling events) is written at once.
  // As at a frame's end, only a dirty archive is written, and nothing in Loading.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SavePending(); }
  void OnLowMemory() override { SavePending(); }

  /// Told of every state change after it happened (the headless state lines).
  static void SetStateListener(std::function<void(EGameState)> listener);

  EGameState _gameState = EGameState::None;
  EGameState _lastGameState = EGameState::None;
  EGameState _tempState = EGameState::None;
  ZK_Sound* _bgm = nullptr;

 private:
  void SavePending();
  void EnterState(EGameState value);
  void CheckStartPlaying();
  /// Both agents' per-frame step (the second only while it is switched on).
  void UpdateAgents(float dt);
  /// Moves each agent that stands in Idle to Playing.
  void StartIdleAgents();
  /// The program's start choices (a main-line level, a plot level).
  void ApplyStartOptions();

  bool _initialized = false;
  EDeathCause _deathCause = EDeathCause::Spotted;
  /// Game time of the last catch.
  float _caughtTime = -1;
  /// ApplyStartOptions is due on the first GameMain frame after Init.
  bool _startOptionsPending = false;
};

/// The state name as the headless state lines and logs print it.
const char* GameStateName(EGameState state);

}  // namespace tiptoe
