/*
 * Loads the form path table from a JSON text resource into one static map shared by all instances.
 * The constructor empties the map and then reads the file; the rows are first collected in a
 * KeyValuesInfo and then entered by key. Text that is missing, malformed or of the wrong shape
 * ends in the same exception as a repeated key.
 */
#include "game/SUIFW/ConfigManagerByJson.h"

#include "engine/resources/JsonValue.h"
#include "engine/resources/Resources.h"
#include "game/SUIFW/JsonAnlysisException.h"
#include "game/SUIFW/KeyValuesInfo.h"
#include "game/core/SingletonRegistry.h"

namespace tiptoe {

namespace {

// Reads the records the way a member-name JSON mapper would: a missing list
// is an empty one; anything else that does not match is unreadable.
bool ReadInfo(const JsonValue& root, KeyValuesInfo& out) {
  if (!root.IsObject()) return false;
  const JsonValue* list = root.Get("ConfigInfo");
  if (!list || list->IsNull()) return true;
  if (!list->IsArray()) return false;
  for (const JsonValue& row : list->items()) {
    if (!row.IsObject()) return false;
    const JsonValue* key = row.Get("Key");
    const JsonValue* value = row.Get("Value");
    if ((key && !key->IsString() && !key->IsNull()) || (value && !value->IsString() && !value->IsNull())) return false;
    // An absent or null member becomes an empty string: {"Key": "Main"} gives "Main" with an empty
    // path.
    out.ConfigInfo.push_back({key && key->IsString() ? key->AsString() : "", value && value->IsString() ? value->AsString() : ""});
  }
  return true;
}

}  // namespace

ConfigManagerByJson::ConfigManagerByJson(const std::string& jsonPath) {
  static bool signedUp = false;
  if (!signedUp) {
    // The map is static, so one clean-up registration serves every later construction.
    signedUp = true;
    SingletonRegistry::AddPermanent([] { _AppSetting.clear(); });
  }
  // Old rows must go first, or reading the same file again would fail on its own keys.
  _AppSetting = {};
  InitAndAnalysisJson(jsonPath);
}

int ConfigManagerByJson::GetAppSettingMaxNumber() {
  return _AppSetting.empty() ? 0 : static_cast<int>(_AppSetting.size());
}

void ConfigManagerByJson::InitAndAnalysisJson(const std::string& jsonPath) {
  if (jsonPath.empty()) return;
  const std::string failure = "ConfigManagerByJson/InitAndAnalysisJson()/Json Analysis Exception ! Parameter jsonPath=" + jsonPath;
  KeyValuesInfo info;
  auto text = Resources::LoadText(jsonPath);
  std::string error;
  auto root = text ? JsonValue::Parse(*text, &error) : std::nullopt;
  // A missing resource leaves `root` empty too, so this one test covers loading, parsing and
  // shape.
  if (!root || !ReadInfo(*root, info)) throw JsonAnlysisException(failure);
  for (const KeyValuesNode& node : info.ConfigInfo) {
    // Two rows for one registry name would make the table ambiguous.
    if (!_AppSetting.emplace(node.Key, node.Value).second) throw JsonAnlysisException(failure);
  }
}

}  // namespace tiptoe
