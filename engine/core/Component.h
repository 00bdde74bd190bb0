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

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  /// The owning object's name.
  const std::string& name() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // ---- lifecycle, called by the world ----
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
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
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // ---- delayed calls by name: cancelled when the component is destroyed ----
  void Invoke(std::string name, float delay, std::function<void()> call);
  /// Cancels every pending call of that name on this component.
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // ---- messages by name, with one text argument (see World::SendMessage) ----
  void RegisterMessage(std::string method, std::function<void(const std::string&)> handler);
  /// Runs the handler for `method`; false when this component has none.
  bool ReceiveMessage(std::string_view method, const std::string& argument);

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
