#pragma once
// A scene object: name, layer (0..31), tag, active flag, a Transform and an
// ordered list of components. The hierarchy owns objects: a scene owns its root
// objects and each Transform owns its children. Hold a Ref<GameObject> anywhere else.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tiptoe {

class Scene;
class Transform;

class GameObject : public Object {
 public:
  /// Creates an active object in the world's active scene, or under `parent`.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  /// The first active object of the loaded scenes with this name, or with this
  /// path from a root ("Canvas/Root") when the text holds a '/'.
  static GameObject* Find(std::string_view nameOrPath);

  ~GameObject() override;

  /// Not unique: Find returns the first match.
  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// Physics and camera layer, 0..31 (see Layers).
  int layer() const { return _layer; }
  /// Changing the layer is reported to the world's systems (physics re-filters).
  void SetLayer(int layer);
  /// "Untagged" until set.
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  /// True when the tag is exactly `tag`.
  bool CompareTag(std::string_view tag) const { return _tag == tag; }

  /// The object's own flag, whatever its ancestors are.
  bool activeSelf() const { return _activeSelf; }
  /// Active self and every ancestor active, and not destroyed.
  bool activeInHierarchy() const { return _activeInHierarchy; }
  /// Runs OnEnable/OnDisable down the tree when activeInHierarchy changes.
  void SetActive(bool active);

  /// Always present; owned by the object.
  Transform* transform() const { return _transform; }
  /// The scene that owns this object's root.
  Scene* scene() const { return _scene; }
  /// True from Destroy until the object is deleted at the end of the frame.
  bool IsDestroyRequested() const { return _destroyRequested; }

  /// Builds a T from `args` and adds it; the object owns it.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// Takes ownership; Awake/OnEnable run at once when the object is active.
  Component* AddComponent(std::unique_ptr<Component> component);
  /// In the order they were added; the Transform first.
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
  /// Changes whenever a component is added or removed, and no two objects'
  /// lists ever share one: a cache of this object's components keyed by it
  /// is valid exactly while the stamp is the same.
  uint64_t componentsStamp() const { return _componentsStamp; }

  /// The first component of class T (or a subclass), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// Appends every component of class T to `out`.
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  /// This object first, then descendants depth-first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](const GameObject& go) {
      found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  /// This object's components first, then its descendants' depth-first in child order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitDepthFirst(includeInactive, [&](const GameObject& go) {
      go.GetComponents<T>(out);
      return true;
    });
    return out;
  }
  /// This object first, then its ancestors upwards.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// Calls the handler registered for `method` on every component; false when none has one.
  bool SendMessage(std::string_view method, const std::string& argument = {});

  /// Visits this object and its descendants depth-first in child order until
  /// `visit` returns false. Inactive subtrees are skipped unless asked for.
  template <class F>
  bool VisitDepthFirst(bool includeInactive, F&& visit) const;

 private:
  friend class World;
  friend class Transform;
  friend class Scene;
  explicit GameObject(std::string name);

  void SetActiveInHierarchy(bool active);
  void RefreshActiveInHierarchy();
  void ComponentsChanged();

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyRequested = false;
  Scene* _scene = nullptr;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  uint64_t _componentsStamp = 0;
};

}  // namespace tiptoe

#include "engine/core/Transform.h"

namespace tiptoe {

template <class F>
bool GameObject::VisitDepthFirst(bool includeInactive, F&& visit) const {
  if (!includeInactive && !_activeInHierarchy) return true;
  if (!visit(*this)) return false;
  for (int i = 0, n = _transform->childCount(); i < n; ++i)
    if (!_transform->GetChild(i)->gameObject()->VisitDepthFirst(includeInactive, visit)) return false;
  return true;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (Transform* t = _transform; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* found = go->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace tiptoe
