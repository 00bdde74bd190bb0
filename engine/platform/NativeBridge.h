#pragma once
// Calls into the phone's native side: native classes looked up by their fully
// qualified name, their static methods, the objects they hand out and those
// objects' methods. The native side answers by sending text messages to named
// engine objects (World::SendMessage), on the main thread.
//
// A phone build registers classes that forward into the platform's runtime; a
// desktop has none, so the engine ships stand-ins of its own (see
// DesktopNativeSdk.h) and tests register scripted ones.
//
//   auto cls = NativeBridge::FindClass("com.example.Sdk");
//   NativeRef sdk = NativeAs<NativeRef>(cls->CallStatic("getInstance", {}));
//   sdk->Call("setContext", {NativeBridge::CurrentActivity()});
//   bool ready = NativeAs<bool>(sdk->Call("adAvailable", {std::string("MoreCoin")}));
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace tiptoe {

class NativeObject;
using NativeRef = std::shared_ptr<NativeObject>;

/// An argument or result of a native call: nothing, a bool, a 32-bit or 64-bit
/// integer, a text or a native object. The kinds are kept apart, as the native
/// side tells them apart by signature.
using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string, NativeRef>;

/// A native call that failed: no such method, wrong arguments, or an error
/// raised on the native side (the message says which).
class NativeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An instance living on the native side.
class NativeObject {
 public:
  virtual ~NativeObject() = default;
  /// Runs an instance method; throws NativeError when it fails.
  virtual NativeValue Call(std::string_view method, std::span<const NativeValue> args) = 0;
};

/// A native class: the holder of its static methods.
class NativeClass {
 public:
  virtual ~NativeClass() = default;
  /// Runs a static method; throws NativeError when it fails.
  virtual NativeValue CallStatic(std::string_view method, std::span<const NativeValue> args) = 0;
};

/// The value as T; throws NativeError when the call returned another kind.
template <class T>
T NativeAs(const NativeValue& value) {
  if (const T* v = std::get_if<T>(&value)) return *v;
  throw NativeError("native call returned a value of another kind");
}

/// Argument `index` as T; throws NativeError when it is missing or of another kind
/// (for implementers of native classes).
template <class T>
const T& NativeArg(std::span<const NativeValue> args, size_t index, std::string_view method) {
  if (index < args.size())
    if (const T* v = std::get_if<T>(&args[index])) return *v;
  throw NativeError("bad arguments for " + std::string(method));
}

class NativeBridge {
 public:
  /// The class registered under `qualifiedName`; none when there is no such class.
  static std::shared_ptr<NativeClass> FindClass(std::string_view qualifiedName);
  /// Makes `cls` reachable by name (replacing any class of that name).
  static void RegisterClass(std::string qualifiedName, std::shared_ptr<NativeClass> cls);
  /// Removes a class; nothing when there is none.
  static void UnregisterClass(std::string_view qualifiedName);

  /// The native object that hosts the game (the activity on a phone; a plain
  /// stand-in object on a desktop). Never none.
  static NativeRef CurrentActivity();
  /// Replaces the host object (tests, a phone's start-up).
  static void SetCurrentActivity(NativeRef activity);

  /// Back to the built-in classes (the desktop stand-ins) and activity.
  static void Reset();
};

}  // namespace tiptoe
