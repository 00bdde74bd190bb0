#pragma once
// A listener of the game's event bus, with an identity of its own so it can be
// unregistered later.
#include <functional>

namespace tiptoe {

class EventParam;

/// A listener. Copies compare equal, so the same callback can be unregistered
/// later (C# delegates compare by target and method; ours by identity).
class EventCallBack {
 public:
  EventCallBack() = default;
  explicit EventCallBack(std::function<void(const EventParam*)> fn);
  void operator()(const EventParam* param) const {
    if (_fn) _fn(param);
  }
  explicit operator bool() const { return static_cast<bool>(_fn); }
  friend bool operator==(const EventCallBack& a, const EventCallBack& b) { return a._id == b._id; }

 private:
  unsigned long long _id = 0;
  std::function<void(const EventParam*)> _fn;
};

}  // namespace tiptoe
