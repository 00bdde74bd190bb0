#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the world's frame
// loop. Starting one runs its body at once, up to its first wait, inside the
// caller. A routine may co_await another Routine, which then runs as its child.
//
//   Routine Blink(float t) {
//     co_await WaitSeconds{t};
//     co_await WaitNextFrame{};
//   }
//   StartRoutine(Blink(0.5f));
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace tiptoe {

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> _continuation;  // the parent routine awaiting this one
    /// Coroutine protocol: a routine is created suspended and runs when started or awaited.
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      /// Hands control back to the awaiting parent, if any, when the body ends.
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        if (auto parent = h.promise()._continuation) return parent;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    /// The frame stays alive after the body ends, until its owner destroys it.
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    /// An exception escaping a routine stops that routine with an error line.
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  /// Owns the coroutine frame; moving hands it over, destruction frees it.
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  /// True while this holds a coroutine frame.
  bool Valid() const { return static_cast<bool>(_handle); }
  /// True when there is no frame or its body has finished.
  bool Done() const { return !_handle || _handle.done(); }
  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() { return std::exchange(_handle, {}); }

  /// Awaiting a routine runs it as a child: it starts at once and the parent
  /// resumes when the child has finished.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    _handle.promise()._continuation = parent;
    return _handle;
  }
  void await_resume() noexcept {}

 private:
  void Destroy() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

/// Id of a started routine, for StopRoutine. Zero means none.
struct RoutineId {
  uint64_t value = 0;
  /// True for an id of a routine that was started.
  explicit operator bool() const { return value != 0; }
  friend bool operator==(RoutineId a, RoutineId b) { return a.value == b.value; }
};

namespace detail {
enum class WaitKind { None, NextFrame, FixedStep, Seconds, Until };
/// Registers the wait of the routine that is running right now.
void SuspendCurrentRoutine(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                           std::function<bool()> until);
}  // namespace detail

/// Resumes after the Update calls of the next frame.
struct WaitNextFrame {
  /// Awaiter protocol: always suspends; the world resumes the routine.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SuspendCurrentRoutine(h, detail::WaitKind::NextFrame, 0, {});
  }
  void await_resume() const noexcept {}
};

/// Resumes in the next fixed step, after the FixedUpdate calls.
struct WaitFixedStep {
  /// Awaiter protocol: always suspends; the world resumes the routine.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SuspendCurrentRoutine(h, detail::WaitKind::FixedStep, 0, {});
  }
  void await_resume() const noexcept {}
};

/// Resumes in the first frame at which `seconds` of game time have passed.
struct WaitSeconds {
  float seconds;
  /// Awaiter protocol: always suspends; the world resumes the routine.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SuspendCurrentRoutine(h, detail::WaitKind::Seconds, seconds, {});
  }
  void await_resume() const noexcept {}
};

/// Checks `condition` once per frame after Update; resumes when it holds.
struct WaitUntil {
  std::function<bool()> condition;
  /// Awaiter protocol: goes straight on when the condition already holds.
  bool await_ready() const { return condition && condition(); }
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SuspendCurrentRoutine(h, detail::WaitKind::Until, 0, condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace tiptoe
