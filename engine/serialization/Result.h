#pragma once
// A value, or the reason there is none. Returned by code that handles input
// from outside the program (files, byte streams), which may be malformed and
// must never take the program down; nothing here throws.
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace tiptoe {

template <class T>
class Result {
 public:
  /// A result holding `value`.
  static Result Ok(T value) {
    Result r;
    r._value.emplace(std::move(value));
    return r;
  }
  /// A result without a value; `error` says why.
  static Result Fail(std::string error) {
    Result r;
    r._error = std::move(error);
    return r;
  }

  /// True when there is a value.
  bool ok() const { return _value.has_value(); }
  explicit operator bool() const { return ok(); }
  /// The value; only valid when ok().
  T& value() {
    assert(ok() && "value() of a failed Result");
    return *_value;
  }
  const T& value() const {
    assert(ok() && "value() of a failed Result");
    return *_value;
  }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  /// Why there is no value; empty when ok().
  const std::string& error() const { return _error; }

 private:
  Result() = default;
  std::optional<T> _value;
  std::string _error;
};

}  // namespace tiptoe
