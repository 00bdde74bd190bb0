#pragma once
// Base of pooled objects (effects, sounds): the pool key and whether the
// object is taken, with the hooks the pool calls.
#include "engine/core/Component.h"

namespace tiptoe {

class ZK_ObjectBase : public Component {
 public:
  int _hashCode = 0;
  bool _isActivate = false;

  /// Once, when the pool makes the object.
  virtual void Resource_Awake() {}
  /// Each time it is taken: show and restart.
  virtual void Resource_Activate() {}
  /// Give the object back to the pool.
  virtual void Resource_Destory();
  /// When given back: hide.
  virtual void Resource_Hide() {}
};

}  // namespace tiptoe
