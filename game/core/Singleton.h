#pragma once
// Base of the plain process-wide managers: made on first access with the
// parameterless constructor, alive for the whole process (or until a test
// resets every singleton).
#include <memory>

#include "game/core/SingletonRegistry.h"

namespace tiptoe {

template <class T>
class Singleton {
 public:
  static T* instance() {
    if (!_inst) {
      _inst.reset(new T());
      SingletonRegistry::Add([] { _inst.reset(); });
    }
    return _inst.get();
  }
  /// The instance if it was made; never creates one.
  static T* existing() { return _inst.get(); }

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;
  /// Deletes the instance now; the next instance() makes a new one. For a
  /// class's own targeted reset (ResetAll covers every singleton anyway).
  static void DestroyInstance() { _inst.reset(); }

 private:
  static inline std::unique_ptr<T> _inst;
};

}  // namespace tiptoe
