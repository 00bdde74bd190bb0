/*
 * Keeps one bit mask per layer saying which layers it collides with, and fills the masks from a
 * JSON settings resource. Load() reads and parses the text, then hands it to the overload, which
 * starts from "everything collides" and clears the listed pairs through SetIgnore(). A faulty
 * entry is logged and skipped while the rest still apply, so a false result can come with a partly
 * applied list.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/resources/JsonValue.h"
#include "engine/resources/Resources.h"

namespace tiptoe {
namespace {

constexpr const char* kSettingsPath = "Settings/Layers";

// A layer written as its name or its number; -1 when it names none.
int ReadLayer(const JsonValue& v) {
  if (v.IsNumber()) {
    double d = v.AsNumber();
    // The range is tested before the cast, which keeps the conversion defined; the comparison then
    // refuses fractions, so 3 is accepted and 3.5 gives -1.
    return d >= 0 && d < LayerCollisionMatrix::kLayers && d == static_cast<int>(d) ? static_cast<int>(d) : -1;
  }
  return v.IsString() ? Layers::NameToLayer(v.AsString()) : -1;
}

std::string Describe(const JsonValue& v) {
  if (v.IsString()) return "\"" + v.AsString() + "\"";
  if (v.IsNumber()) return std::to_string(v.AsNumber());
  return JsonValue::TypeName(v.type());
}

}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() { _masks.fill(~0u); }

// Both masks change together, so either layer can be looked up first: ignoring 2 and 5 clears bit
// 5 of mask 2 and bit 2 of mask 5. Out-of-range layers change nothing.
void LayerCollisionMatrix::SetIgnore(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
  if (ignore) {
    _masks[a] &= ~(1u << b);
    _masks[b] &= ~(1u << a);
  } else {
    _masks[a] |= 1u << b;
    _masks[b] |= 1u << a;
  }
}

bool LayerCollisionMatrix::Load() {
  std::string source = std::string(kSettingsPath) + ".json";
  auto text = Resources::LoadText(kSettingsPath);
  if (!text) {
    Log::Error(source + " is missing; every layer collides with every layer");
    return false;
  }
  std::string error;
  auto json = JsonValue::Parse(*text, &error);
  if (!json) {
    Log::Error(source + ": " + error + "; every layer collides with every layer");
    return false;
  }
  return Load(*json, source);
}

bool LayerCollisionMatrix::Load(const JsonValue& settings, std::string_view source) {
  // Resetting first makes a load replace earlier exceptions instead of adding to them.
  _masks.fill(~0u);
  const JsonValue* list = settings.Get("ignoreCollisions");
  if (!list) return true;  // no exceptions: everything collides
  if (!list->IsArray()) {
    Log::Error(std::string(source) + ": \"ignoreCollisions\" must be a list of layer pairs");
    return false;
  }
  bool ok = true;
  for (size_t i = 0; i < list->items().size(); ++i) {
    const JsonValue& pair = list->items()[i];
    std::string where = std::string(source) + ": ignoreCollisions[" + std::to_string(i) + "]: ";
    if (!pair.IsArray() || pair.items().size() != 2) {
      Log::Error(where + "expected a pair of layers");
      ok = false;
      continue;
    }
    int a = ReadLayer(pair.items()[0]), b = ReadLayer(pair.items()[1]);
    if (a < 0 || b < 0) {
      // Names the first of the two entries that failed to resolve.
      Log::Error(where + "no layer " + Describe(pair.items()[a < 0 ? 0 : 1]));
      ok = false;
      continue;
    }
    SetIgnore(a, b, true);
  }
  return ok;
}

}  // namespace tiptoe
