/*
 * Creates and finds scene objects and keeps their active state in step with the hierarchy. An
 * object is active when its own flag and its parent's state allow it and no destruction was
 * requested; a change goes through its components first, then down to its children. Callbacks may
 * change that state midway, so it is read again after they run.
 */
#include "engine/core/GameObject.h"

#include <atomic>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace tiptoe {

GameObject::GameObject(std::string name) : _name(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->_gameObject = this;
  // Marked as awoken from the start because the transform takes no part in Awake, enable or
  // disable.
  transform->_flags |= Component::kIsTransform | Component::kAwoken;
  _transform = transform.get();
  _components.push_back(std::move(transform));
  ComponentsChanged();
}

void GameObject::ComponentsChanged() {
  static std::atomic<uint64_t> last{0};
  // One counter serves all objects and hands out 1 first, so a stamp is not repeated across
  // objects.
  _componentsStamp = ++last;
}

// Popping one at a time fixes the order of destruction, which clearing a vector does not promise.
GameObject::~GameObject() {
  // Children first (they are owned by the transform), then components in
  // reverse order of addition, the transform last.
  _transform->_children.clear();
  while (_components.size() > 1) _components.pop_back();
  _components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  World& world = World::Current();
  // make_unique cannot reach the private constructor.
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  if (parent) {
    raw->_scene = parent->gameObject()->_scene;
    raw->_transform->_parent = parent;
    parent->_children.push_back(std::move(go));
  } else {
    Scene* scene = world.activeScene();
    assert(scene && "no active scene");
    scene->AdoptRoot(std::move(go));
  }
  // While the world is building, the new object stays inactive and no callbacks run here.
  if (!world.building()) raw->RefreshActiveInHierarchy();
  return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  World& world = World::Current();
  size_t slash = nameOrPath.find('/');
  auto searchScene = [&](Scene* scene) -> GameObject* {
    if (slash != std::string_view::npos) {
      GameObject* root = nullptr;
      for (int i = 0; i < scene->rootCount(); ++i)
        if (scene->GetRoot(i)->name() == nameOrPath.substr(0, slash)) {
          root = scene->GetRoot(i);
          // For "Canvas/Root" the slash is at 6, so roots named "Canvas" are searched for "Root".
          // An inactive match does not end the loop: a later root of the same name still gets its
          // turn.
          if (Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1));
              t && t->gameObject()->activeInHierarchy())
            return t->gameObject();
        }
      return nullptr;
    }
    for (int i = 0; i < scene->rootCount(); ++i) {
      GameObject* found = nullptr;
      scene->GetRoot(i)->VisitDepthFirst(false, [&](const GameObject& go) {
        if (go.name() == nameOrPath) found = const_cast<GameObject*>(&go);
        return found == nullptr;
      });
      if (found) return found;
    }
    return nullptr;
  };
  for (const auto& scene : world.scenes())
    if (GameObject* found = searchScene(scene.get())) return found;
  return nullptr;
}

void GameObject::SetLayer(int layer) {
  assert(layer >= 0 && layer < 32);
  if (_layer == layer) return;
  _layer = layer;
  if (!World::Exists()) return;
  for (const auto& system : World::Current()._systems) system->LayerChanged(*this);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  Transform* parent = _transform->parent();
  // A root counts as having an active parent.
  bool parentActive = parent ? parent->gameObject()->_activeInHierarchy : true;
  SetActiveInHierarchy(parentActive && _activeSelf && !_destroyRequested);
}

void GameObject::SetActiveInHierarchy(bool active) {
  // Also ends the walk at subtrees whose state stays the same, such as a child switched off by its
  // own flag.
  if (_activeInHierarchy == active) return;
  World& world = World::Current();
  // Stored before the callbacks, so they see the new state and a nested change shows up in the
  // loops below.
  _activeInHierarchy = active;
  // Components may add components or children from their callbacks, so walk
  // by index and re-read the sizes.
  if (active) {
    for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
      Component* c = _components[i].get();
      if (c->_flags & Component::kIsTransform) continue;
      if (!(c->_flags & Component::kAwoken)) {
        c->_flags |= Component::kAwoken;
        c->Awake();
      }
      if (_activeInHierarchy && c->_enabled && !(c->_flags & Component::kDestroyRequested)) world.CallEnable(c);
    }
  } else {
    for (size_t i = 0; i < _components.size(); ++i) {
      Component* c = _components[i].get();
      if (c->_flags & Component::kIsTransform) continue;
      world.StopAllRoutines(c);
      world.CallDisable(c);
    }
  }
  // Passes on the state as it is now: if a callback switched the object off again, the children
  // are told to be off.
  for (size_t i = 0; i < _transform->_children.size(); ++i) {
    GameObject* child = _transform->_children[i].get();
    child->SetActiveInHierarchy(_activeInHierarchy && child->_activeSelf && !child->_destroyRequested);
  }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  assert(component && "AddComponent given no component");
  assert(!component->_gameObject && "a component belongs to one object");
  Component* c = component.get();
  // The owner is set and the stamp renewed before Awake, which may already look up its object or
  // sibling components.
  c->_gameObject = this;
  _components.push_back(std::move(component));
  ComponentsChanged();
  if (_activeInHierarchy) {
    c->_flags |= Component::kAwoken;
    c->Awake();
    // Awake may have switched off the object or the component.
    if (_activeInHierarchy && c->_enabled) World::Current().CallEnable(c);
  }
  return c;
}

bool GameObject::SendMessage(std::string_view method, const std::string& argument) {
  bool handled = false;
  // The call stands left of the ||, so later components still get the message after one has
  // handled it.
  for (size_t i = 0; i < _components.size(); ++i)
    handled = _components[i]->ReceiveMessage(method, argument) || handled;
  return handled;
}

}  // namespace tiptoe
