#pragma once
// Base of the managers that live on a scene object kept across scene loads.
// Enabled instances form a chain; the most recently enabled is current. The
// accessor, called from the first instance's own enable, finds that very
// instance, so the first instance's NextInstance is itself and disabling it
// leaves it current: the game relies on that (the second agent is switched off
// outside mirror levels and still reached through its accessor).
#include "game/core/Mono_Singleton.h"

namespace tiptoe {

template <class T>
class Mono_Singleton_DontDestroyOnLoad : public Component {
 public:
  static T* instance() {
    if (!_inst) {
      _inst = detail::FindActiveInScenes<T>();
      if (!_inst) {
        GameObject* go = GameObject::Create(std::string(T::kTypeName));
        _inst = go->AddComponent<T>();
      }
      World::Current().DontDestroyOnLoad(_inst->gameObject());
      SignUp();
    }
    return _inst;
  }
  static T* existing() { return _inst; }
  /// Number of currently enabled instances.
  static int InstanceCount() { return _instanceCount; }

  T* PrevInstance = nullptr;
  T* NextInstance = nullptr;

 protected:
  ~Mono_Singleton_DontDestroyOnLoad() override {
    if (_inst == static_cast<Component*>(this)) _inst = nullptr;
  }

  void EngineEnabled() override {
    T* self = static_cast<T*>(this);
    T* current = instance();
    if (current) {
      current->PrevInstance = self;
      PrevInstance = nullptr;
      NextInstance = current;
    } else {
      PrevInstance = nullptr;
      NextInstance = nullptr;
    }
    _inst = self;
    ++_instanceCount;
  }

  void EngineDisabled() override {
    T* self = static_cast<T*>(this);
    if (_inst == self) {
      _inst = NextInstance;
      if (_inst) _inst->PrevInstance = nullptr;
    } else {
      if (NextInstance) NextInstance->PrevInstance = PrevInstance;
      if (PrevInstance) PrevInstance->NextInstance = NextInstance;
    }
    --_instanceCount;
  }

 private:
  static void SignUp() {
    if (_signedUp) return;
    _signedUp = true;
    SingletonRegistry::AddPermanent([] {
      _inst = nullptr;
      _instanceCount = 0;
    });
  }
  static inline T* _inst = nullptr;
  static inline int _instanceCount = 0;
  static inline bool _signedUp = false;
};

}  // namespace tiptoe
