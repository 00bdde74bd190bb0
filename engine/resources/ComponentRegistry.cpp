/*
 * Stores the registered component types by name and implements the JSON readers that the field
 * templates share. The readers check the shape of a value, write the result through an out
 * parameter, and on a mismatch return false or nullptr with a message saying what was expected.
 * They know nothing of which field is being set.
 */
#include "engine/resources/ComponentRegistry.h"

#include <cassert>
#include <cstdlib>

#include "engine/core/Log.h"

namespace tiptoe {

// Built on the first call, so registrations that run during static initialisation find a
// constructed registry whatever order the source files start in.
ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(std::unique_ptr<ComponentTypeInfo> info) {
  if (_types.count(info->name)) {
    Log::Error("component type registered twice: " + info->name);
    return false;
  }
  // A copy, because moving the name into the key would empty the one kept in the info.
  std::string name = info->name;
  _types.emplace(std::move(name), std::move(info));
  return true;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
  auto it = _types.find(name);
  return it == _types.end() ? nullptr : it->second.get();
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : _types) out.push_back(name);
  return out;
}

namespace detail {

bool ReadNumber(const JsonValue& v, double& out, std::string& error) {
  if (v.IsNumber()) return out = v.AsNumber(), true;
  if (v.IsBool()) return out = v.AsBool() ? 1 : 0, true;
  error = std::string("expected a number, found ") + JsonValue::TypeName(v.type());
  return false;
}

// An array must have exactly `count` entries, while an object may name just some: {"y": 2} changes
// y and leaves the other floats as the caller had them.
bool ReadFloats(const JsonValue& v, float* out, int count, const char* const* names, std::string& error) {
  if (v.IsArray()) {
    if (static_cast<int>(v.items().size()) != count) {
      error = "expected " + std::to_string(count) + " numbers, found " + std::to_string(v.items().size());
      return false;
    }
    for (int i = 0; i < count; ++i) {
      double d;
      if (!ReadNumber(v.items()[i], d, error)) return false;
      out[i] = static_cast<float>(d);
    }
    return true;
  }
  if (v.IsObject()) {
    for (int i = 0; i < count; ++i)
      if (const JsonValue* m = v.Get(names[i])) {
        double d;
        if (!ReadNumber(*m, d, error)) return false;
        out[i] = static_cast<float>(d);
      }
    return true;
  }
  error = std::string("expected an array of ") + std::to_string(count) + " numbers, found " +
          JsonValue::TypeName(v.type());
  return false;
}

bool ReadColor(const JsonValue& v, Color& out, std::string& error) {
  if (v.IsString()) {
    const std::string& s = v.AsString();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      char* end = nullptr;
      unsigned long bits = std::strtoul(s.c_str() + 1, &end, 16);
      // Parsing must reach the end of the string: "#12G456" stops at G and falls through to the
      // error.
      if (end && *end == '\0') {
        // Six digits gain an opaque alpha so both lengths share one layout: "#FF8000" becomes
        // 0xFF8000FF, read as 255, 128, 0, 255.
        if (s.size() == 7) bits = (bits << 8) | 0xff;
        out = Color::FromBytes((bits >> 24) & 0xff, (bits >> 16) & 0xff, (bits >> 8) & 0xff, bits & 0xff);
        return true;
      }
    }
    error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"";
    return false;
  }
  if (v.IsArray() && (v.items().size() == 3 || v.items().size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.items().size(); ++i) {
      double d;
      if (!ReadNumber(v.items()[i], d, error)) return false;
      c[i] = static_cast<float>(d);
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
  }
  if (v.IsObject()) {
    // A channel that is absent or not a number becomes 1, not the field's earlier value.
    out = Color(static_cast<float>(v.GetNumber("r", 1)), static_cast<float>(v.GetNumber("g", 1)),
                static_cast<float>(v.GetNumber("b", 1)), static_cast<float>(v.GetNumber("a", 1)));
    return true;
  }
  error = std::string("expected a colour, found ") + JsonValue::TypeName(v.type());
  return false;
}

// A nullptr result has two meanings, so callers must test isNull first: true is a deliberate null
// with no error, false means `error` was set. `typeName` stays empty when the reference gives no
// "type".
GameObject* ReadObjectRef(const JsonValue& v, FieldContext& ctx, std::string& error, bool& isNull,
                          std::string* typeName) {
  isNull = v.IsNull();
  if (isNull) return nullptr;
  const JsonValue* path = v.IsObject() ? v.Get("ref") : nullptr;
  if (!path || !path->IsString()) {
    error = "expected a reference {\"ref\": \"path\"}";
    return nullptr;
  }
  if (typeName) *typeName = v.GetString("type");
  GameObject* go = ctx.ResolveObject(path->AsString());
  if (!go) error = "reference to \"" + path->AsString() + "\" names no object of the template";
  return go;
}

}  // namespace detail
}  // namespace tiptoe
