/*
 * Turns a JSON value into a PhysicMaterial. Read takes null, an inline object or an asset
 * reference, and both object forms end in ReadMembers, which checks names and ranges. Each failure
 * returns false with a message in error and leaves out as it was.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

#include "engine/resources/Resources.h"

namespace tiptoe {
namespace {

bool ReadMembers(const JsonValue& v, PhysicMaterial& out, std::string& error) {
  // Works on a copy, so a bad member halfway through leaves out unchanged; members not listed keep
  // the value out came in with.
  PhysicMaterial m = out;
  for (const auto& [key, value] : v.members()) {
    float* target = key == "friction" ? &m.friction : key == "bounciness" ? &m.bounciness : nullptr;
    if (!target) {
      error = "a physic material has no member \"" + key + "\" (friction, bounciness)";
      return false;
    }
    double d;
    if (!detail::ReadNumber(value, d, error)) {
      error = key + ": " + error;
      return false;
    }
    *target = static_cast<float>(d);
  }
  if (m.friction < 0 || m.bounciness < 0 || m.bounciness > 1) {
    error = "friction must be 0 or more and bounciness 0..1";
    return false;
  }
  out = m;
  return true;
}

}  // namespace

bool FieldReader<PhysicMaterial>::Read(const JsonValue& v, FieldContext&, PhysicMaterial& out, std::string& error) {
  if (v.IsNull()) return out = PhysicMaterial{}, true;
  if (!v.IsObject()) {
    error = std::string("expected a physic material object, found ") + JsonValue::TypeName(v.type());
    return false;
  }
  if (const JsonValue* asset = v.Get("asset")) {
    // The reference must stand alone: friction beside asset is an error, not an override.
    if (!asset->IsString() || v.members().size() != 1) {
      error = "a physic material asset is written {\"asset\": \"Path/Name\"}";
      return false;
    }
    auto text = Resources::LoadText(asset->AsString());
    if (!text) {
      error = "physic material \"" + asset->AsString() + "\" not found";
      return false;
    }
    auto json = JsonValue::Parse(*text, &error);
    if (!json || !json->IsObject()) {
      error = asset->AsString() + ": " + (json ? std::string("not a JSON object") : error);
      return false;
    }
    PhysicMaterial m;
    // The file goes straight to ReadMembers, which knows no asset member, so one asset cannot
    // refer to another.
    if (!ReadMembers(*json, m, error)) {
      error = asset->AsString() + ": " + error;
      return false;
    }
    out = m;
    return true;
  }
  PhysicMaterial m;
  if (!ReadMembers(v, m, error)) return false;
  out = m;
  return true;
}

}  // namespace tiptoe
