#pragma once
// The services' settings in content ("Settings/Services.json"):
//   { "nativeBridgeClass": "...",     fully qualified name of the native SDK class
//     "privacyPolicyUrl": "https://...", the page of the settings pop-up's privacy button
//     "storePageUrl": "https://..." }    the store page the rate-us pop-up opens
#include <string>
#include <string_view>

namespace tiptoe {

struct ServicesSettings {
  static constexpr std::string_view kResource = "Settings/Services";

  std::string nativeBridgeClass;
  std::string privacyPolicyUrl;
  std::string storePageUrl;

  /// Read once per process (ResetAll forgets it); a missing or malformed file
  /// is logged and leaves the values empty.
  static const ServicesSettings& Get();
};

/// Whether `url` is an absolute http or https address with a host and no
/// whitespace or control characters: the only kind handed to the browser.
bool IsWebAddress(std::string_view url);

}  // namespace tiptoe
