/*
 * Carries out the parts of a component that need its object or the world. Enabling runs a first
 * Awake here and leaves the enable and disable steps to the world, with flag bits noting what has
 * already run. Routines and delayed calls go to the current world with this component as their
 * owner, while message handlers stay in the component's own list and are looked up by name.
 */
#include "engine/core/Component.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace tiptoe {

Component::~Component() = default;

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
  // Gives the returned reference something that outlives the call when no object is attached.
  static const std::string kNone;
  return _gameObject ? _gameObject->name() : kNone;
}

// The base versions mark the class as not having the callback, so the world
// drops it from that per-frame list after one call.
void Component::Update() { _flags |= kNoUpdate; }
void Component::FixedUpdate() { _flags |= kNoFixedUpdate; }
void Component::LateUpdate() { _flags |= kNoLateUpdate; }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // On an inactive object only the flag changes; GameObject::SetActiveInHierarchy reads it when
  // the object becomes active.
  if (!_gameObject || !_gameObject->activeInHierarchy() || (_flags & kIsTransform)) return;
  World& world = World::Current();
  if (enabled) {
    if (!(_flags & kAwoken)) {
      // Set before the call, so an Awake that toggles the component cannot start a second Awake.
      _flags |= kAwoken;
      Awake();
    }
    // Awake may have switched the component off again.
    if (_enabled) world.CallEnable(this);
  } else {
    world.CallDisable(this);
  }
}

bool Component::isActiveAndEnabled() const {
  return _enabled && _gameObject && _gameObject->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
  return World::Current().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) { World::Current().StopRoutine(this, id); }
void Component::StopAllRoutines() {
  if (World::Exists()) World::Current().StopAllRoutines(this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
  assert(call && "Invoke given an empty call");
  World::Current().AddInvoke(this, std::move(name), delay, std::move(call));
}
void Component::CancelInvoke(std::string_view name) { World::Current().CancelInvoke(this, name, false); }
void Component::CancelInvoke() { World::Current().CancelInvoke(this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return World::Current().IsInvoking(this, name, false); }
bool Component::IsInvoking() const { return World::Current().IsInvoking(this, {}, true); }

void Component::RegisterMessage(std::string method, std::function<void(const std::string&)> handler) {
  for (auto& [name, existing] : _messages)
    if (name == method) {
      // Replacing in place keeps one entry per name, so the first match in ReceiveMessage is the
      // only one.
      existing = std::move(handler);
      return;
    }
  _messages.emplace_back(std::move(method), std::move(handler));
}

bool Component::ReceiveMessage(std::string_view method, const std::string& argument) {
  for (auto& [name, handler] : _messages)
    if (name == method) {
      handler(argument);
      return true;
    }
  return false;
}

}  // namespace tiptoe
