/*
 * Runs the frame loop and keeps the books that let game callbacks change the world while it is
 * being walked. The common pattern is to mark now and erase later: a component leaving an update
 * list only blanks its slot, a stopped routine or cancelled call only sets a flag, and a fixed
 * point of the frame removes them. Tick passes one clock through all phases, and every wait,
 * delayed call and delayed destroy is compared with it. Objects are deleted only after their
 * components have been taken out of the lists, routines and delayed calls, which hold raw
 * pointers.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/InsertionSort.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldSystem.h"

namespace tiptoe {
namespace {
// Set first in the constructor and cleared last in the destructor, so callbacks run during
// teardown can still use World::Current().
World* gWorld = nullptr;
// Indexes shared by _lists, _listsDirty, Component::_slots and kNoFlag; all four must keep the
// same order.
constexpr int kUpdate = 0, kFixed = 1, kLate = 2;
// Bits of Component::_flags that keep a component out of the matching list. RunList tests them
// again after each call, so a bit that turns on during the call drops the component from that
// list.
constexpr unsigned kNoFlag[3] = {1u << 3, 1u << 4, 1u << 5};
}  // namespace

// `top` is the coroutine frame this record owns and destroys; `leaf` is the handle to resume,
// which the latest wait supplies. `finished` together with `running` means the routine was stopped
// from inside its own call, and its frame must survive until that call returns.
struct World::RoutineRecord {
  RoutineId id;
  Component* owner;
  Routine::Handle top;
  std::coroutine_handle<> leaf;
  detail::WaitKind wait = detail::WaitKind::None;
  double wake = 0;
  // Clock counts taken at suspension. A wait is due only once the count has grown, so no wait ends
  // in the frame or fixed step that began it.
  unsigned long long frameMark = 0;
  unsigned long long fixedMark = 0;
  std::function<bool()> until;
  bool running = false;
  bool finished = false;
};

// Called while the exception is being handled, so the bare throw raises it again to sort it by
// type. Both handlers swallow it, which keeps a failing routine from breaking out through
// ResumeRoutine into the frame loop.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown exception");
  }
}

// Files the wait in the record that ResumeRoutine has made current; RunRoutines later reads it to
// decide when to resume `leaf`. A wait of 0.5 s begun at time 2.0 gets wake 2.5.
void detail::SuspendCurrentRoutine(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                                   std::function<bool()> until) {
  World& world = World::Current();
  World::RoutineRecord* r = world._runningRoutine;
  assert(r && "a wait was awaited outside a started routine");
  if (!r) return;
  r->leaf = leaf;
  r->wait = kind;
  r->wake = world._clock.time + seconds;
  r->frameMark = world._clock.frameCount;
  r->fixedMark = world._clock.fixedStepCount;
  r->until = std::move(until);
}

World::World() {
  assert(!gWorld && "only one world at a time");
  gWorld = this;
  auto persistent = std::make_unique<Scene>("DontDestroyOnLoad", true);
  _persistent = persistent.get();
  // The persistent scene must stay at index 0: UnloadAllButPersistent and the choice of a new
  // active scene both count on it.
  _scenes.push_back(std::move(persistent));
  _activeScene = CreateScene("Main", true);
}

World::~World() {
  // Tear scenes down newest first, so the persistent managers go last.
  for (auto& r : _routines)
    if (r->top) r->top.destroy();
  // Routine frames go before the scenes, while the components they may refer to still exist.
  _routines.clear();
  while (!_scenes.empty()) {
    Scene* scene = _scenes.back().get();
    // Callbacks of the objects going (a trigger's exit, a disable) may create
    // objects; they land in the scene being torn down and go with it, never
    // in a scene that is already gone.
    _activeScene = scene;
    while (scene->rootCount() > 0) DestroyImmediate(scene->GetRoot(scene->rootCount() - 1));
    _scenes.pop_back();
  }
  _activeScene = nullptr;
  _persistent = nullptr;
  _invokes.clear();
  // Systems outlive the scenes, so OnDisable and OnDestroy can still find them during teardown.
  _systems.clear();
  gWorld = nullptr;
}

World& World::Current() {
  assert(gWorld && "no world exists");
  return *gWorld;
}
bool World::Exists() { return gWorld != nullptr; }

// ---------------------------------------------------------------- frame loop

void World::Tick(float dt) {
  assert(dt >= 0 && "a frame of negative (or NaN) seconds");
  // Counted before any callback, so waits begun in the previous frame already see a higher count.
  ++_clock.frameCount;
  _clock.deltaTime = dt;
  _clock.time += dt;

  for (auto& s : _systems) s->BeginFrame(*this);
  StartPending();

  // From an empty accumulator, a 0.05 s frame with 0.02 s steps runs two steps and carries 0.01 s
  // over. A 1 s frame adds only a third of a second, so it runs 16 steps and the rest of its time
  // is dropped.
  _clock.fixedAccumulator += std::min<double>(dt, _clock.maximumDeltaTime);
  // A small tolerance keeps 0.02 s frames at exactly one step despite rounding.
  while (_clock.fixedAccumulator + 1e-7 >= _clock.fixedDeltaTime) {
    _clock.fixedAccumulator -= _clock.fixedDeltaTime;
    ++_clock.fixedStepCount;
    _clock.inFixedStep = true;
    RunList(kFixed);
    RunRoutines(true);
    for (auto& s : _systems) s->FixedStep(*this, _clock.fixedDeltaTime);
    _clock.inFixedStep = false;
  }
  // The tolerance can take a step a hair early and leave a tiny negative remainder, which is
  // cleared here.
  if (_clock.fixedAccumulator < 0) _clock.fixedAccumulator = 0;

  for (auto& s : _systems) s->BeforeUpdate(*this);
  RunList(kUpdate);
  RunRoutines(false);
  RunInvokes();
  RunList(kLate);
  for (auto& s : _systems) s->Render(*this);
  FlushDestroys();
  // After the destroys, because those stop the routines of the components they remove.
  SweepRoutines();
  for (auto& s : _systems) s->EndFrame(*this);
}

// The flag pairs each OnEnable with one OnDisable and makes repeated calls harmless. Enrolling
// comes before OnEnable so that a component disabling itself there is taken out again.
void World::CallEnable(Component* c) {
  if (c->_flags & Component::kEnabledCalled) return;
  c->_flags |= Component::kEnabledCalled;
  ComponentEnabled(c);
  c->EngineEnabled();
  c->OnEnable();
}

void World::CallDisable(Component* c) {
  if (!(c->_flags & Component::kEnabledCalled)) return;
  c->_flags &= ~Component::kEnabledCalled;
  ComponentDisabled(c);
  c->OnDisable();
  c->EngineDisabled();
}

// A new component passes here twice: first it waits in _pendingStart, then StartPending calls
// again after Start and it joins the lists. Each pass takes a new sequence number, so a re-enabled
// component runs after its equals in execution order.
void World::ComponentEnabled(Component* c) {
  c->_enableSeq = ++_enableSeq;
  if (!(c->_flags & Component::kStarted)) {
    _pendingStart.push_back(c);
    return;
  }
  for (int which = 0; which < 3; ++which) {
    if ((c->_flags & kNoFlag[which]) || c->_slots[which] >= 0) continue;
    c->_slots[which] = static_cast<int>(_lists[which].size());
    _lists[which].push_back(c);
    _listsDirty[which] = true;
  }
}

void World::ComponentDisabled(Component* c) {
  for (int which = 0; which < 3; ++which) {
    int slot = c->_slots[which];
    if (slot >= 0) {
      // Blanked, not erased: RunList may be walking this list by index, and the other components'
      // slots must stay true.
      _lists[which][slot] = nullptr;
      c->_slots[which] = -1;
      _listsDirty[which] = true;
    }
  }
  auto it = std::find(_pendingStart.begin(), _pendingStart.end(), c);
  if (it != _pendingStart.end()) *it = nullptr;
}

void World::ComponentDestroyed(Component* c) {
  ComponentDisabled(c);
  StopAllRoutines(c);
  CancelInvoke(c, {}, true);
}

void World::StartPending() {
  // Start may enable more components; those start next frame.
  std::vector<Component*> pending;
  // Swapped out so that components enabled by a Start collect in a fresh list and do not disturb
  // this loop.
  pending.swap(_pendingStart);
  for (Component* c : pending) {
    if (!c || !(c->_flags & Component::kEnabledCalled)) continue;
    if (!(c->_flags & Component::kStarted)) {
      // Set before the call, so a component that disables and re-enables itself inside Start goes
      // straight to the lists and is not started twice.
      c->_flags |= Component::kStarted;
      c->Start();
    }
    if (c->_flags & Component::kEnabledCalled) ComponentEnabled(c);
  }
  CompactLists();
}

void World::CompactLists() {
  for (int which = 0; which < 3; ++which) {
    if (!_listsDirty[which]) continue;
    auto& list = _lists[which];
    // Blanks go first because the comparison reads every pointer. Lower ExecutionOrder runs first,
    // ties by enabling: (order 5, seq 1), (0, 2), (0, 7) becomes (0, 2), (0, 7), (5, 1).
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    // Components join at the end in enabling order, so the list is nearly
    // sorted; a stable sort of the library's would allocate each time.
    InsertionSort(list, [](Component* a, Component* b) {
      int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
      return oa != ob ? oa < ob : a->_enableSeq < b->_enableSeq;
    });
    for (size_t i = 0; i < list.size(); ++i) list[i]->_slots[which] = static_cast<int>(i);
    _listsDirty[which] = false;
  }
}

void World::RunList(int which) {
  CompactLists();
  auto& list = _lists[which];
  const unsigned noFlag = kNoFlag[which];
  // The size is fixed up front, so components enabled during the pass first run in the next one.
  // Access is by index because their joining may reallocate the list.
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    if (!c) continue;
    switch (which) {
      case kUpdate: c->Update(); break;
      case kFixed: c->FixedUpdate(); break;
      default: c->LateUpdate(); break;
    }
    // The component may have been disabled (its slot cleared) by its own call.
    if ((c->_flags & noFlag) && list[i] == c) {
      list[i] = nullptr;
      c->_slots[which] = -1;
      _listsDirty[which] = true;
    }
  }
}

// ---------------------------------------------------------------- routines

RoutineId World::StartRoutine(Component* owner, Routine routine) {
  if (!routine.Valid() || routine.Done()) return {};
  if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
    Log::Warning("StartRoutine: \"" + owner->name() + "\" is inactive; the routine does not start");
    return {};
  }
  auto record = std::make_unique<RoutineRecord>();
  record->id = RoutineId{_nextRoutineId++};
  record->owner = owner;
  // The record takes over the coroutine frame; from here ResumeRoutine, the stop methods or the
  // world's destructor destroy it.
  record->top = routine.Release();
  record->leaf = record->top;
  RoutineRecord* raw = record.get();
  _routines.push_back(std::move(record));
  // Runs the routine up to its first wait before returning. `raw` stays valid even if that starts
  // more routines, since the vector holds pointers to records; one that ends without waiting
  // yields an empty id.
  ResumeRoutine(*raw);
  return raw->finished ? RoutineId{} : raw->id;
}

void World::ResumeRoutine(RoutineRecord& r) {
  // Saved because a routine may start another, whose first part runs nested inside this call.
  RoutineRecord* previous = _runningRoutine;
  _runningRoutine = &r;
  r.running = true;
  r.wait = detail::WaitKind::None;
  r.leaf.resume();
  r.running = false;
  _runningRoutine = previous;
  if (r.top.done()) r.finished = true;
  // Also reached when the routine stopped itself: the stop only set `finished`, since destroying a
  // coroutine while it runs is undefined behaviour.
  if (r.finished && r.top) {
    r.top.destroy();
    r.top = {};
  }
}

void World::StopRoutine(Component* owner, RoutineId id) {
  for (auto& r : _routines)
    if (r->id == id && r->owner == owner && !r->finished) {
      r->finished = true;
      if (!r->running && r->top) {
        r->top.destroy();
        r->top = {};
      }
    }
}

void World::StopAllRoutines(Component* owner) {
  for (auto& r : _routines)
    if (r->owner == owner && !r->finished) {
      r->finished = true;
      if (!r->running && r->top) {
        r->top.destroy();
        r->top = {};
      }
    }
}

void World::RunRoutines(bool fixedPhase) {
  // The size is read afresh, so routines started during the loop are visited too, but their marks
  // equal the current counts and they stay waiting.
  for (size_t i = 0; i < _routines.size(); ++i) {
    RoutineRecord& r = *_routines[i];
    if (r.finished || r.running) continue;
    bool due = false;
    switch (r.wait) {
      case detail::WaitKind::FixedStep: due = fixedPhase && r.fixedMark < _clock.fixedStepCount; break;
      case detail::WaitKind::NextFrame: due = !fixedPhase && r.frameMark < _clock.frameCount; break;
      case detail::WaitKind::Seconds:
        // Waits end on a frame, not between frames: 0.05 s begun at 1.0 with 0.02 s frames resumes
        // at 1.06. Even a zero wait takes one frame.
        due = !fixedPhase && r.frameMark < _clock.frameCount && _clock.time + 1e-6 >= r.wake;
        break;
      case detail::WaitKind::Until:
        due = !fixedPhase && r.frameMark < _clock.frameCount && (!r.until || r.until());
        break;
      case detail::WaitKind::None: break;
    }
    if (due) ResumeRoutine(*_routines[i]);
  }
}

void World::SweepRoutines() {
  _routines.erase(std::remove_if(_routines.begin(), _routines.end(),
                                 [](const auto& r) { return r->finished && !r->running; }),
                  _routines.end());
}

size_t World::RoutineCount() const {
  return std::count_if(_routines.begin(), _routines.end(), [](const auto& r) { return !r->finished; });
}

// ---------------------------------------------------------------- delayed calls

void World::AddInvoke(Component* owner, std::string name, float delay, std::function<void()> call) {
  // `due` is absolute world time; a negative delay counts as zero.
  _invokes.push_back({owner, std::move(name), _clock.time + std::max(0.f, delay), std::move(call)});
}

// Only marks the records, since RunInvokes may be walking the vector; it erases them at its end.
void World::CancelInvoke(Component* owner, std::string_view name, bool all) {
  for (auto& inv : _invokes)
    if (inv.owner == owner && (all || inv.name == name)) inv.cancelled = true;
}

bool World::IsInvoking(const Component* owner, std::string_view name, bool any) const {
  for (const auto& inv : _invokes)
    if (!inv.cancelled && inv.owner == owner && (any || inv.name == name)) return true;
  return false;
}

void World::RunInvokes() {
  // A call made earlier in this frame with its delay already passed runs now;
  // calls added while running (a call that re-invokes itself) wait for a later frame.
  size_t n = _invokes.size();
  for (size_t i = 0; i < n; ++i) {
    if (_invokes[i].cancelled) continue;
    // A destroy takes effect at the end of the frame, but its calls are void at once.
    Component* owner = _invokes[i].owner;
    if ((owner->_flags & Component::kDestroyRequested) || owner->gameObject()->IsDestroyRequested()) {
      _invokes[i].cancelled = true;
      continue;
    }
    if (_clock.time + 1e-6 < _invokes[i].due) continue;
    // Marked before the call, so the call can add itself again under the same name and IsInvoking
    // does not count the one running.
    _invokes[i].cancelled = true;
    // Moved out because the call may add others, and a reallocation of _invokes would destroy the
    // function while it runs.
    std::function<void()> call = std::move(_invokes[i].call);
    if (call) call();
  }
  _invokes.erase(std::remove_if(_invokes.begin(), _invokes.end(), [](const auto& inv) { return inv.cancelled; }),
                 _invokes.end());
}

// ---------------------------------------------------------------- scenes

void World::SetActiveScene(Scene* scene) { _activeScene = scene; }

Scene* World::CreateScene(std::string name, bool makeActive) {
  _scenes.push_back(std::make_unique<Scene>(std::move(name)));
  Scene* scene = _scenes.back().get();
  if (makeActive) _activeScene = scene;
  return scene;
}

void World::UnloadScene(Scene* scene) {
  if (!scene || scene == _persistent) return;
  while (scene->rootCount() > 0) DestroyImmediate(scene->GetRoot(scene->rootCount() - 1));
  // Looked up only after the objects are gone, because their callbacks may have added or removed
  // scenes.
  auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == scene; });
  if (it != _scenes.end()) _scenes.erase(it);
  if (_activeScene == scene) _activeScene = _scenes.size() > 1 ? _scenes.back().get() : nullptr;
}

void World::UnloadAllButPersistent() {
  while (_scenes.size() > 1) UnloadScene(_scenes.back().get());
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& s : _scenes)
    if (s->name() == name) return s.get();
  return nullptr;
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  GameObject* root = go->transform()->root()->gameObject();
  if (root->scene() == _persistent) return;
  std::unique_ptr<GameObject> owned = root->scene()->ReleaseRoot(root);
  if (!owned) return;
  _persistent->AdoptRoot(std::move(owned));
  // Every object stores its scene, so the whole tree is updated, inactive objects included.
  root->VisitDepthFirst(true, [&](const GameObject& g) {
    const_cast<GameObject&>(g)._scene = _persistent;
    return true;
  });
}

// ---------------------------------------------------------------- destroying

void World::Destroy(GameObject* go, float delay) {
  if (!go || go->_destroyRequested) return;
  if (delay > 0) {
    // Until it is due the object stays active and unmarked. If something else destroys it first,
    // the Ref comes back null and FlushDestroys skips the entry.
    _destroyQueue.push_back({Ref<Object>(go), _clock.time + delay});
    return;
  }
  RequestDestroy(go);
  _destroyQueue.push_back({Ref<Object>(go), _clock.time});
}

void World::Destroy(Component* c, float delay) {
  if (!c || (c->_flags & Component::kDestroyRequested)) return;
  if (c->_flags & Component::kIsTransform) {
    Log::Error("Destroy: a Transform cannot be destroyed on its own; destroy its object");
    return;
  }
  if (delay <= 0) {
    c->_flags |= Component::kDestroyRequested;
    // OnDisable runs now; OnDestroy and the deletion wait for FlushDestroys.
    CallDisable(c);
  }
  _destroyQueue.push_back({Ref<Object>(c), _clock.time + std::max(0.f, delay)});
}

void World::RequestDestroy(GameObject* go) {
  go->_destroyRequested = true;
  go->RefreshActiveInHierarchy();
}

// Covers the whole subtree before any of it is deleted, so an OnDestroy can still reach its
// relatives. Components that never awoke are unregistered without an OnDestroy.
void World::CallOnDestroy(GameObject* go) {
  go->VisitDepthFirst(true, [&](const GameObject& g) {
    for (const auto& c : g.components()) {
      if (c->_flags & Component::kIsTransform) continue;
      ComponentDestroyed(c.get());
      if (c->_flags & Component::kAwoken) c->OnDestroy();
    }
    return true;
  });
}

void World::DeleteObject(GameObject* go) {
  std::unique_ptr<GameObject> owned;
  if (Transform* parent = go->transform()->parent())
    owned = parent->DetachChild(go);
  else if (go->scene())
    owned = go->scene()->ReleaseRoot(go);
  // `owned` deletes the subtree here.
}

void World::DestroyImmediate(GameObject* go) {
  if (!go) return;
  if (!go->_destroyRequested) RequestDestroy(go);
  CallOnDestroy(go);
  DeleteObject(go);
}

void World::FlushDestroys() {
  // Destroying may queue more (OnDestroy destroying others); loop until settled.
  for (int guard = 0; guard < 8 && !_destroyQueue.empty(); ++guard) {
    // Taken as a batch so that Destroy calls made by callbacks land in a fresh queue for the next
    // round. After eight rounds whatever is left waits for the next frame.
    std::vector<PendingDestroy> queue;
    queue.swap(_destroyQueue);
    for (PendingDestroy& p : queue) {
      Object* target = p.target.Get();
      if (!target) continue;
      if (p.due > _clock.time + 1e-6) {
        _destroyQueue.push_back(std::move(p));
        continue;
      }
      if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (!go->_destroyRequested) RequestDestroy(go);
        CallOnDestroy(go);
        DeleteObject(go);
      } else if (auto* c = dynamic_cast<Component*>(target)) {
        // True for a delayed destroy, which did not disable the component when it was queued.
        if (!(c->_flags & Component::kDestroyRequested)) {
          c->_flags |= Component::kDestroyRequested;
          CallDisable(c);
        }
        ComponentDestroyed(c);
        if (c->_flags & Component::kAwoken) c->OnDestroy();
        GameObject* owner = c->gameObject();
        auto& list = owner->_components;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
          list.erase(it);
          owner->ComponentsChanged();
        }
      }
    }
    // Without this check, entries that are merely waiting for their time would be requeued through
    // all eight rounds.
    bool onlyLater = std::all_of(_destroyQueue.begin(), _destroyQueue.end(),
                                 [&](const PendingDestroy& p) { return p.due > _clock.time + 1e-6; });
    if (onlyLater) break;
  }
}

// ---------------------------------------------------------------- building

void World::EndBuild(GameObject* root) {
  assert(_buildDepth > 0);
  // Builds nest; only the outermost end activates, and only the tree of the root given to it.
  if (--_buildDepth == 0 && root) root->RefreshActiveInHierarchy();
}

// ---------------------------------------------------------------- messages

bool World::SendMessage(std::string_view objectName, std::string_view method, const std::string& argument) {
  GameObject* go = GameObject::Find(objectName);
  if (!go) {
    Log::Error("SendMessage: no active object named \"" + std::string(objectName) + "\" for " + std::string(method));
    return false;
  }
  if (!go->SendMessage(method, argument)) {
    Log::Error("SendMessage: \"" + std::string(objectName) + "\" has no receiver for " + std::string(method));
    return false;
  }
  return true;
}

void World::ForEachLiveComponent(const std::function<void(Component&)>& call) {
  // Weak references, each checked again before its call: an earlier handler may have destroyed or
  // disabled the component.
  std::vector<Ref<Component>> targets;
  for (const auto& scene : _scenes)
    for (int i = 0; i < scene->rootCount(); ++i)
      scene->GetRoot(i)->VisitDepthFirst(false, [&](const GameObject& go) {
        for (const auto& c : go.components())
          if (c->enabled()) targets.emplace_back(c.get());
        return true;
      });
  for (const Ref<Component>& c : targets)
    if (Component* live = c.Get(); live && live->isActiveAndEnabled()) call(*live);
}

void World::SendApplicationPause(bool paused) {
  for (auto& s : _systems) s->ApplicationPaused(*this, paused);
  ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
  ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

void World::SendLowMemory() {
  ForEachLiveComponent([](Component& c) { c.OnLowMemory(); });
}

}  // namespace tiptoe
