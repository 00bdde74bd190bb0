#pragma once
// A list of callbacks a UI control raises (a button's click, a toggle's or a
// slider's new value). Listeners run in the order they were added; one added
// or removed while the event runs takes effect from the next raise.
#include <functional>
#include <utility>
#include <vector>

namespace tiptoe {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  /// Returns an id for RemoveListener.
  int AddListener(Listener fn) {
    _listeners.emplace_back(++_nextId, std::move(fn));
    return _nextId;
  }
  /// Drops the listener AddListener gave `id` for; an unknown id is ignored.
  void RemoveListener(int id) { std::erase_if(_listeners, [id](const auto& l) { return l.first == id; }); }
  /// Drops every listener.
  void RemoveAllListeners() { _listeners.clear(); }
  /// Listeners added and not removed.
  size_t size() const { return _listeners.size(); }
  /// Calls every listener in the order added; a listener may add or remove listeners (the call goes to the list as it was).
  void Invoke(Args... args) const {
    auto copy = _listeners;
    for (auto& [id, fn] : copy)
      if (fn) fn(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> _listeners;
  int _nextId = 0;
};

}  // namespace tiptoe
