#pragma once
// A native SDK class for tests: records every call (static and instance, with
// its arguments as text and kind) and answers from a script.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "game/services/ServicesSettings.h"

namespace tiptoe::test {

struct NativeCall {
  std::string method;
  /// Each argument as "kind:value": "s:MoreCoin", "i32:12", "i64:50", "b:true", "obj".
  std::vector<std::string> args;
  friend bool operator==(const NativeCall&, const NativeCall&) = default;
};

inline std::string Describe(const NativeValue& v) {
  struct {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "b:true" : "b:false"; }
    std::string operator()(int32_t i) const { return "i32:" + std::to_string(i); }
    std::string operator()(int64_t i) const { return "i64:" + std::to_string(i); }
    std::string operator()(const std::string& s) const { return "s:" + s; }
    std::string operator()(const NativeRef& r) const { return r ? "obj" : "null"; }
  } visit;
  return std::visit(visit, v);
}

class ScriptedBridge : public NativeClass, public NativeObject, public std::enable_shared_from_this<ScriptedBridge> {
 public:
  NativeValue CallStatic(std::string_view method, std::span<const NativeValue> args) override {
    Record("static " + std::string(method), args);
    if (method == "getInstance") return giveNoInstance ? NativeValue(NativeRef()) : NativeValue(NativeRef(shared_from_this()));
    return {};
  }
  NativeValue Call(std::string_view method, std::span<const NativeValue> args) override {
    Record(std::string(method), args);
    if (method == "adAvailable") {
      auto it = available.find(NativeAs<std::string>(args[0]));
      return it != available.end() && it->second;
    }
    return {};
  }

  /// Calls of one method (name as recorded: "static runShake", "logEvent", ...).
  std::vector<NativeCall> Calls(const std::string& method) const {
    std::vector<NativeCall> out;
    for (const auto& c : calls)
      if (c.method == method) out.push_back(c);
    return out;
  }
  /// Calls other than the availability polls, in order.
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.method);
    return out;
  }

  std::vector<NativeCall> calls;
  std::map<std::string, bool> available;
  std::set<std::string> failing;  ///< methods that raise a NativeError
  bool giveNoInstance = false;

 private:
  void Record(std::string method, std::span<const NativeValue> args) {
    NativeCall c{method, {}};
    for (const auto& a : args) c.args.push_back(Describe(a));
    calls.push_back(c);
    std::string plain = method.rfind("static ", 0) == 0 ? method.substr(7) : method;
    if (failing.count(plain)) throw NativeError(plain + " refused");
  }
};

/// A fresh scripted SDK class registered under the game's configured class
/// name, in place of any other. Install it before the SDK object is made (it
/// takes its native object then); NativeBridge::Reset() forgets it.
inline std::shared_ptr<ScriptedBridge> InstallScriptedBridge() {
  NativeBridge::Reset();
  auto bridge = std::make_shared<ScriptedBridge>();
  NativeBridge::RegisterClass(ServicesSettings::Get().nativeBridgeClass, bridge);
  return bridge;
}

}  // namespace tiptoe::test
