/*
 * Loads the services' settings on first use and checks web addresses. A failed load is cached like
 * a good one, so the file is not tried again until the cache is reset.
 */
#include "game/services/ServicesSettings.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/JsonValue.h"
#include "engine/resources/Resources.h"
#include "game/core/SingletonRegistry.h"

namespace tiptoe {
namespace {

ServicesSettings Load() {
  ServicesSettings s;
  const std::string where(ServicesSettings::kResource);
  auto text = Resources::LoadText(where);
  if (!text) {
    Log::Error("~~~" + where + ": missing; no native bridge, no pages");
    return s;
  }
  std::string error;
  auto json = JsonValue::Parse(*text, &error);
  if (!json || !json->IsObject()) {
    Log::Error("~~~" + where + ": not a JSON object " + error);
    return s;
  }
  s.nativeBridgeClass = json->GetString("nativeBridgeClass");
  s.privacyPolicyUrl = json->GetString("privacyPolicyUrl");
  s.storePageUrl = json->GetString("storePageUrl");
  return s;
}

}  // namespace

const ServicesSettings& ServicesSettings::Get() {
  static std::optional<ServicesSettings> cached;
  if (!cached) {
    cached = Load();
    // The reset destroys the cached object, so a reference from Get must not be held across it.
    // The next Get loads and registers again.
    SingletonRegistry::Add([] { cached.reset(); });
  }
  return *cached;
}

bool IsWebAddress(std::string_view url) {
  std::string_view rest;
  // The match is case-sensitive, so a scheme in capitals is refused.
  if (url.starts_with("https://")) rest = url.substr(8);
  else if (url.starts_with("http://")) rest = url.substr(7);
  else return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  // The host ends at the first path, query or fragment mark. With none of them the result is npos,
  // and substr then takes all of the rest.
  size_t hostEnd = rest.find_first_of("/?#");
  std::string_view host = rest.substr(0, hostEnd);
  return !host.empty() && host.front() != '@' && host.front() != ':';
}

}  // namespace tiptoe
