#pragma once
// Base of everything attached to a GameObject. The world calls the lifecycle
// in this order: Awake (once, when the object is first active), OnEnable,
// Start (once, in the frame after it was enabled, before its first Update),
// then each frame FixedUpdate (per fixed step) / Update / LateUpdate, and
// OnDisable / OnDestroy at the end. A component only pays for the per-frame
// callbacks it overrides.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace tiptoe {

class GameObject;
class Transform;
class Collider;
struct Collision;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  /// The object this component is attached to; it owns the component.
  GameObject* gameObject() const { return _gameObject; }
  /// The owning object's Transform; nullptr before the component is attached.
  Transform* transform() const;
  /// The owning object's name.
  const std::string& name() const;

  /// The component's own flag; see isActiveAndEnabled for whether it runs.
  bool enabled() const { return _enabled; }
  /// Runs Awake (first time) and OnEnable, or OnDisable, when the object is active.
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // ---- lifecycle, called by the world ----
  /// Once, when the object is first active (before any OnEnable).
  virtual void Awake() {}
  /// Each time the component becomes active and enabled.
  virtual void OnEnable() {}
  /// Once, in the frame after the first OnEnable, before the first Update.
  virtual void Start() {}
  /// Once per frame; a class that does not override it leaves the update list.
  virtual void Update();
  /// Once per fixed step (Time::fixedDeltaTime seconds), before physics moves.
  virtual void FixedUpdate();
  /// Once per frame after Update, routines and delayed calls.
  virtual void LateUpdate();
  /// When the component stops being active and enabled (and before OnDestroy).
  virtual void OnDisable() {}
  /// Once, when the component or its object is deleted.
  virtual void OnDestroy() {}
  /// Trigger overlaps of this object's colliders, delivered after the physics step.
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  /// Each step while the overlap lasts, and once when it ends.
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  /// Solid contacts of this object's colliders, delivered after the physics step.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  /// Each step while the contact lasts, and once when it ends.
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  /// The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// The application is about to end (the window closed, or the system ends it).
  virtual void OnApplicationQuit() {}
  /// The system is short of memory and may end the application soon.
  virtual void OnLowMemory() {}

  /// Lower runs earlier within each per-frame phase; equal orders keep the
  /// order in which components were enabled. Per class.
  virtual int ExecutionOrder() const { return 0; }
  /// The registered type name (see ComponentRegistry); empty for unregistered classes.
  virtual std::string_view TypeName() const { return {}; }

  // ---- routines: stopped on deactivation and destruction ----
  /// Runs `routine` at once up to its first wait; none when it ends there or the object is inactive.
  RoutineId StartRoutine(Routine routine);
  /// Destroys a routine of this component; an id that already finished is ignored.
  void StopRoutine(RoutineId id);
  /// Destroys every routine of this component (safe without a world).
  void StopAllRoutines();

  // ---- delayed calls by name: cancelled when the component is destroyed ----
  /// Runs `call` once after `delay` seconds of game time (negative counts as 0).
  void Invoke(std::string name, float delay, std::function<void()> call);
  /// Cancels every pending call of that name on this component.
  void CancelInvoke(std::string_view name);
  /// Cancels every pending call on this component.
  void CancelInvoke();
  /// True while a call of that name is pending on this component.
  bool IsInvoking(std::string_view name) const;
  /// True while any call is pending on this component.
  bool IsInvoking() const;

  // ---- messages by name, with one text argument (see World::SendMessage) ----
  /// Sets the handler that SendMessage runs for `method` (replacing an earlier one).
  void RegisterMessage(std::string method, std::function<void(const std::string&)> handler);
  /// Runs the handler for `method`; false when this component has none.
  bool ReceiveMessage(std::string_view method, const std::string& argument);

  /// Shorthands for the owning object's lookups of the same names.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

 protected:
  /// Engine-side bookkeeping of base classes (singleton chains), run just
  /// before OnEnable and just after OnDisable, so subclasses cannot skip it.
  virtual void EngineEnabled() {}
  virtual void EngineDisabled() {}

 private:
  friend class GameObject;
  friend class World;

  enum Flags : unsigned {
    kAwoken = 1u << 0,
    kStarted = 1u << 1,
    kEnabledCalled = 1u << 2,  // OnEnable ran and OnDisable has not yet
    kNoUpdate = 1u << 3,       // the base Update ran: the class has none
    kNoFixedUpdate = 1u << 4,
    kNoLateUpdate = 1u << 5,
    kDestroyRequested = 1u << 6,
    kIsTransform = 1u << 7,
  };

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  unsigned _flags = 0;
  unsigned long long _enableSeq = 0;  // orders components of equal ExecutionOrder
  int _slots[3] = {-1, -1, -1};       // positions in the world's update lists
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> _messages;
};

}  // namespace tiptoe
