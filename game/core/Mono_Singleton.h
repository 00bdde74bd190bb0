#pragma once
// Base of the managers that are components on a scene object: the accessor
// finds the active one in the loaded scenes or creates an object named after
// the type with the component on it. Forgotten when the component is destroyed.
// T must carry TIPTOE_COMPONENT(T) (its type name names the created object).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/core/SingletonRegistry.h"

namespace tiptoe {

namespace detail {
/// First component of type T on an active object of the loaded scenes.
template <class T>
T* FindActiveInScenes() {
  for (const auto& scene : World::Current().scenes())
    for (int i = 0; i < scene->rootCount(); ++i)
      if (T* found = scene->GetRoot(i)->template GetComponentInChildren<T>(false)) return found;
  return nullptr;
}
}  // namespace detail

template <class T>
class Mono_Singleton : public Component {
 public:
  static T* instance() {
    if (!_inst) {
      _inst = detail::FindActiveInScenes<T>();
      if (!_inst) {
        GameObject* go = GameObject::Create(std::string(T::kTypeName));
        _inst = go->AddComponent<T>();
      }
      SignUp();
    }
    return _inst;
  }
  static T* existing() { return _inst; }

 protected:
  ~Mono_Singleton() override {
    if (_inst == static_cast<Component*>(this)) _inst = nullptr;
  }

 private:
  static void SignUp() {
    if (_signedUp) return;
    _signedUp = true;
    SingletonRegistry::AddPermanent([] { _inst = nullptr; });
  }
  static inline T* _inst = nullptr;
  static inline bool _signedUp = false;
};

}  // namespace tiptoe
