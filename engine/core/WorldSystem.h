#pragma once
// A piece of the engine that takes part in the frame loop (physics, input,
// renderer, scene loading). Systems run in the order they were added.
namespace tiptoe {

class World;
class GameObject;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  /// Before the fixed steps (scene loads in progress advance here).
  virtual void BeginFrame(World&) {}
  /// Once per fixed step, after FixedUpdate and the routines waiting for it.
  virtual void FixedStep(World&, float /*step*/) {}
  /// Before Update (input is polled here).
  virtual void BeforeUpdate(World&) {}
  /// After LateUpdate.
  virtual void Render(World&) {}
  /// After the deferred destroys.
  virtual void EndFrame(World&) {}
  /// An object's layer changed (physics re-filters its colliders).
  virtual void LayerChanged(GameObject&) {}
  /// The application went to the background (true) or came back (false).
  virtual void ApplicationPaused(World&, bool /*paused*/) {}
};

}  // namespace tiptoe
