#pragma once
// One in-level effect of the item system (gun, potion, reducer). The system
// enters it on use, steps it every Playing frame while it is listed, and
// exits it when its step reports the end or when effects are cleared.
namespace tiptoe {

class ZK_ItemBase {
 public:
  virtual ~ZK_ItemBase() = default;
  /// One frame of the effect; false: it is over and leaves the list.
  virtual bool DoUpdate(float dt) = 0;
  virtual void DoEnter() = 0;
  virtual void DoExit() = 0;

  /// Seconds since the effect started (kept, not decisive).
  float _timer = 0;
  /// The configured duration (kept; no effect has a time limit).
  float _effectTime = 0;
};

}  // namespace tiptoe
