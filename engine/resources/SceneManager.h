#pragma once
// Scenes by name: "Scenes/<name>.json" is a template whose root's children
// become the scene's root objects: { "name": "Main", "children": [ node, ... ] }.
// Loads run over several frames; poll the operation's progress each frame.
// A single-mode load unloads every scene but the persistent one when it
// completes and restarts Time::timeSinceLevelLoad; an additive one adds a scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace tiptoe {

class Scene;
struct Template;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  /// 0 when queued, 0.5 once the scene file is parsed, 1 when its objects exist.
  float progress() const { return _progress; }
  /// True once the load has finished, succeeded or not.
  bool isDone() const { return _done; }
  /// False when the scene file was missing or malformed (then done with progress 1).
  bool succeeded() const { return _succeeded; }
  /// The loaded scene; nullptr until done, or after a failure.
  Scene* scene() const { return _scene; }

 private:
  friend class SceneManager;
  std::string _name;
  LoadSceneMode _mode = LoadSceneMode::Single;
  float _progress = 0;
  bool _done = false;
  bool _succeeded = false;
  int _stage = 0;
  std::shared_ptr<const Template> _template;
  Scene* _scene = nullptr;
};

class SceneManager : public WorldSystem {
 public:
  /// Starts a load; the world's SceneManager system is added on first use.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
  /// Loads at once (tests and start-up).
  static Scene* LoadScene(std::string_view name, LoadSceneMode mode);

  /// Advances every pending load one stage.
  void BeginFrame(World& world) override;

 private:
  static SceneManager& ForWorld();
  static bool Advance(AsyncOperation& op);
  std::vector<std::shared_ptr<AsyncOperation>> _loads;
};

}  // namespace tiptoe
