/*
 * Finds, inserts and removes root objects; ownership moves in through AdoptRoot and out through
 * ReleaseRoot.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace tiptoe {

Scene::Scene(std::string name, bool persistent) : _name(std::move(name)), _persistent(persistent) {}
// Defined here because destroying the roots needs the complete GameObject type.
Scene::~Scene() = default;

GameObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : _roots)
    if (root->name() == name) return root.get();
  return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> go, int index) {
  // Only the root itself gets the scene; its descendants are left to the caller.
  go->_scene = this;
  if (index < 0 || index >= static_cast<int>(_roots.size()))
    _roots.push_back(std::move(go));
  else
    _roots.insert(_roots.begin() + index, std::move(go));
}

// The released object keeps its scene pointer, which Transform::SetParent still reads afterwards.
std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* go) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == go; });
  if (it == _roots.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  _roots.erase(it);
  return out;
}

}  // namespace tiptoe
