#pragma once
// The running engine: scenes, the frame loop, update lists, routines, delayed
// calls, deferred destroys and the systems that take part in each frame.
// One world exists at a time; game code reaches it through World::Current().
//
// A frame (Tick): Start for components enabled since the last frame -> fixed
// steps (FixedUpdate, fixed-step routines, systems' FixedStep = physics) ->
// systems' BeforeUpdate (input) -> Update -> routines and delayed calls ->
// LateUpdate -> systems' Render -> deferred destroys -> systems' EndFrame.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace tiptoe {

class GameObject;
class Scene;
class WorldSystem;

class World {
 public:
  /// Becomes World::Current() with an empty persistent scene; only one may exist.
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world that exists now; asserts that there is one.
  static World& Current();
  /// True while a world exists.
  static bool Exists();

  // ---- frame loop ----
  /// Runs one frame of `dt` seconds.
  void Tick(float dt);
  /// The frame's time values (see Time for the read-only view).
  FrameClock& clock() { return _clock; }
  const FrameClock& clock() const { return _clock; }

  /// Takes part in every frame from now on; the world owns it.
  template <class T, class... Args>
  T* AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = system.get();
    _systems.push_back(std::move(system));
    return raw;
  }
  template <class T>
  /// The first system of class T, or nullptr.
  T* GetSystem() const {
    for (const auto& s : _systems)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // ---- scenes ----
  /// Where new root objects go; none after unloading it.
  Scene* activeScene() const { return _activeScene; }
  void SetActiveScene(Scene* scene);
  /// Always present; holds objects marked DontDestroyOnLoad.
  Scene* persistentScene() const { return _persistent; }
  /// Adds an empty loaded scene (additive); it becomes active when `makeActive`.
  Scene* CreateScene(std::string name, bool makeActive = true);
  /// Destroys every object of the scene at once and forgets it.
  void UnloadScene(Scene* scene);
  /// Unloads every scene except the persistent one (a single-mode load).
  void UnloadAllButPersistent();
  /// Loaded scenes, the persistent one first.
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
  /// The first loaded scene with this name, or nullptr.
  Scene* FindScene(std::string_view name) const;
  /// Moves the root of `go` to the persistent scene.
  void DontDestroyOnLoad(GameObject* go);
  /// Resets Time::timeSinceLevelLoad to zero (single scene loads call this).
  void MarkLevelLoaded() { _clock.levelLoadTime = _clock.time; }
  /// Starts the fixed steps' cadence afresh from the next frame: a timeline
  /// counted from here meets its fixed steps on the same frames however many
  /// frames, of whatever length, came before.
  void RestartFixedSteps() { _clock.fixedAccumulator = 0; }

  // ---- destroying ----
  /// Inactive at once, deleted at the end of the frame (or after `delay` seconds).
  void Destroy(GameObject* go, float delay = 0);
  void Destroy(Component* component, float delay = 0);
  /// Deleted now; for teardown and tests, never during a traversal.
  void DestroyImmediate(GameObject* go);

  // ---- messages ----
  /// Finds the active object named `objectName` and runs the `method` handler
  /// of its components; logs and returns false when there is none.
  bool SendMessage(std::string_view objectName, std::string_view method, const std::string& argument);
  /// The application went to the background (true) or came back (false): runs
  /// OnApplicationPause on every enabled component of an active object.
  void SendApplicationPause(bool paused);
  /// OnApplicationQuit, the same way: the application is about to end.
  void SendApplicationQuit();
  /// OnLowMemory, the same way: the system may end the application soon.
  void SendLowMemory();

  // ---- building objects without running their callbacks yet ----
  /// While a build is open, new objects stay inactive until EndBuild(root)
  /// activates the tree, so Awake sees every field already set.
  void BeginBuild() { ++_buildDepth; }
  void EndBuild(GameObject* root);
  /// True between BeginBuild and its EndBuild.
  bool building() const { return _buildDepth > 0; }

  /// Number of pending routines and delayed calls (for tests and diagnostics).
  size_t RoutineCount() const;
  size_t InvokeCount() const { return _invokes.size(); }

 private:
  /// Runs `call` on every enabled component of an active object, collected
  /// first (a handler may create or destroy objects).
  void ForEachLiveComponent(const std::function<void(Component&)>& call);
  friend class Component;
  friend class GameObject;
  friend void detail::SuspendCurrentRoutine(std::coroutine_handle<>, detail::WaitKind, double,
                                            std::function<bool()>);

  struct RoutineRecord;
  struct InvokeRecord {
    Component* owner;
    std::string name;
    double due;
    std::function<void()> call;
    bool cancelled = false;
  };
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };

  // component bookkeeping
  void CallEnable(Component* c);   // sets the flag, enrols, runs the hooks and OnEnable
  void CallDisable(Component* c);  // the reverse, when OnEnable had run
  void ComponentEnabled(Component* c);
  void ComponentDisabled(Component* c);
  void ComponentDestroyed(Component* c);
  void StartPending();
  void CompactLists();
  void RunList(int which);

  // routines and invokes
  RoutineId StartRoutine(Component* owner, Routine routine);
  void StopRoutine(Component* owner, RoutineId id);
  void StopAllRoutines(Component* owner);
  void ResumeRoutine(RoutineRecord& record);
  void RunRoutines(bool fixedPhase);
  void SweepRoutines();
  void AddInvoke(Component* owner, std::string name, float delay, std::function<void()> call);
  void CancelInvoke(Component* owner, std::string_view name, bool all);
  bool IsInvoking(const Component* owner, std::string_view name, bool any) const;
  void RunInvokes();

  void RequestDestroy(GameObject* go);
  void FlushDestroys();
  void CallOnDestroy(GameObject* go);
  void DeleteObject(GameObject* go);

  FrameClock _clock;
  std::vector<std::unique_ptr<WorldSystem>> _systems;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _persistent = nullptr;
  Scene* _activeScene = nullptr;

  std::vector<Component*> _lists[3];  // Update, FixedUpdate, LateUpdate
  bool _listsDirty[3] = {false, false, false};
  std::vector<Component*> _pendingStart;
  unsigned long long _enableSeq = 0;

  std::vector<std::unique_ptr<RoutineRecord>> _routines;
  RoutineRecord* _runningRoutine = nullptr;
  unsigned long long _nextRoutineId = 1;
  std::vector<InvokeRecord> _invokes;
  bool _runningInvokes = false;

  std::vector<PendingDestroy> _destroyQueue;
  int _buildDepth = 0;
};

/// Shorthands for the current world.
inline void Destroy(GameObject* go, float delay = 0) { World::Current().Destroy(go, delay); }
inline void Destroy(Component* c, float delay = 0) { World::Current().Destroy(c, delay); }
inline void DontDestroyOnLoad(GameObject* go) { World::Current().DontDestroyOnLoad(go); }

}  // namespace tiptoe
