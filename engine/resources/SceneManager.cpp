/*
 * Loads scenes with a two-stage step, Advance, shared by both routes. LoadSceneAsync only queues
 * an operation; BeginFrame then takes each queued one through a stage per call, first parsing,
 * then building. LoadScene runs the same stages in a loop on a local operation and returns the
 * scene, or null when the file fails to load.
 */
#include "engine/resources/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Template.h"

namespace tiptoe {

SceneManager& SceneManager::ForWorld() {
  World& world = World::Current();
  if (auto* existing = world.GetSystem<SceneManager>()) return *existing;
  return *world.AddSystem<SceneManager>();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->_name = std::string(name);
  op->_mode = mode;
  ForWorld()._loads.push_back(op);
  return op;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  AsyncOperation op;
  op._name = std::string(name);
  op._mode = mode;
  while (!Advance(op)) {
  }
  return op._scene;
}

void SceneManager::BeginFrame(World&) {
  // One stage per frame, so a loading screen sees the progress move.
  for (size_t i = 0; i < _loads.size();) {
    // Erasing moves the next load into slot i, so the index stays put.
    if (Advance(*_loads[i]))
      _loads.erase(_loads.begin() + static_cast<long>(i));
    else
      ++i;
  }
}

bool SceneManager::Advance(AsyncOperation& op) {
  World& world = World::Current();
  const std::string path = "Scenes/" + op._name;
  if (op._stage == 0) {
    op._stage = 1;
    op._template = Templates::Load(path);
    if (!op._template) {
      Log::Error("scene \"" + op._name + "\" cannot be loaded from " + path + ".json");
      op._progress = 1;
      op._done = true;
      return true;
    }
    op._progress = 0.5f;
    return false;
  }
  // Unloading waits for the second stage, so a failed parse leaves the current scenes alone.
  if (op._mode == LoadSceneMode::Single) world.UnloadAllButPersistent();
  Scene* previous = world.activeScene();
  // Roots are built with a null parent, which puts them in the active scene; an additive load
  // hands that role back afterwards.
  Scene* scene = world.CreateScene(op._name, true);
  for (const TemplateNode& root : op._template->root.children) Templates::Build(*op._template, root, nullptr, false);
  if (op._mode == LoadSceneMode::Single) {
    world.MarkLevelLoaded();
  } else if (previous) {
    world.SetActiveScene(previous);
  }
  op._scene = scene;
  op._progress = 1;
  op._done = true;
  op._succeeded = true;
  return true;
}

}  // namespace tiptoe
