#pragma once
// A prop opened by a key lying elsewhere in the level (the locked door, the cage).

namespace tiptoe {

class IHasKey {
 public:
  virtual ~IHasKey() = default;
  /// The key has been picked up.
  virtual bool HasKey() = 0;
  /// The key was picked up.
  virtual void GetKey() = 0;
  /// The key is being used on the door.
  virtual void CB_UseKey() = 0;
};

}  // namespace tiptoe
