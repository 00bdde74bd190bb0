/*
 * Holds one table of layer names that starts with the built-in ones and is overlaid from the
 * content file on first use. Lookups and masks read it through Names(), which triggers that load.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"
#include "engine/resources/JsonValue.h"
#include "engine/resources/Resources.h"

namespace tiptoe {
namespace {
std::array<std::string, Layers::kCount>& Table() {
  static std::array<std::string, Layers::kCount> table = [] {
    std::array<std::string, Layers::kCount> t{};
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
  }();
  return table;
}
bool gLoaded = false;
void EnsureLoaded() {
  if (!gLoaded) Layers::Load();
}
}  // namespace

bool Layers::Load() {
  // Set before reading, so a failed load is not retried on every lookup. Calling Load() directly
  // still reads again.
  gLoaded = true;
  auto text = Resources::LoadText("Settings/Layers");
  if (!text) {
    Log::Error("Settings/Layers.json is missing; only the built-in layers are named");
    return false;
  }
  std::string error;
  auto json = JsonValue::Parse(*text, &error);
  const JsonValue* list = json ? json->Get("layers") : nullptr;
  if (!list || !list->IsArray()) {
    Log::Error("Settings/Layers.json: " + (json ? std::string("no \"layers\" list") : error));
    return false;
  }
  auto& table = Table();
  // Entries that are not strings leave the current name in their slot, and entries past kCount are
  // ignored.
  for (size_t i = 0; i < list->items().size() && i < kCount; ++i)
    if (list->items()[i].IsString()) table[i] = list->items()[i].AsString();
  return true;
}

const std::array<std::string, Layers::kCount>& Layers::Names() {
  EnsureLoaded();
  return Table();
}

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string kNone;
  if (layer < 0 || layer >= kCount) return kNone;
  return Names()[layer];
}

unsigned Layers::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  // With the built-in names, "Water" and "UI" give 1 << 4 | 1 << 5, which is 48.
  for (std::string_view n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return mask;
}

}  // namespace tiptoe
