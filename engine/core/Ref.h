#pragma once
// Safe references to engine objects. The hierarchy owns objects; everyone else
// holds a Ref, which reads as none once its target has been destroyed (at the
// end of the frame in which Destroy was called, or at once for DestroyImmediate).
#include <memory>
#include <type_traits>

namespace tiptoe {

/// Shared by an object and every Ref to it; expires when the object is deleted.
struct LifeToken {};

/// Base of everything a Ref can point at.
class Object {
 public:
  /// Every object gets its own life token; copies are not allowed.
  Object() : _life(std::make_shared<LifeToken>()) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Expires when this object is deleted.
  std::weak_ptr<LifeToken> LifeWatch() const { return _life; }

 private:
  std::shared_ptr<LifeToken> _life;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  /// A Ref to nothing.
  Ref(std::nullptr_t) {}
  /// Watches `target` (none for nullptr); it never owns it.
  Ref(T* target) : _ptr(target) {
    if (target) _life = static_cast<const Object*>(target)->LifeWatch();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or nullptr once it is gone.
  T* Get() const { return _life.expired() ? nullptr : _ptr; }
  T* operator->() const { return Get(); }
  /// The target; only valid while it lives.
  T& operator*() const { return *Get(); }
  /// True while the target lives.
  explicit operator bool() const { return Get() != nullptr; }
  /// Points at nothing.
  void Reset() { *this = Ref(); }

  /// Cast to a subclass; none when the target is of another class.
  template <class U>
  Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

  /// Compares live targets: two Refs to destroyed objects are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<LifeToken> _life;
};

}  // namespace tiptoe
