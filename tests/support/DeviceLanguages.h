#pragma once
// The ten languages the game is shown in, as the device languages that choose
// them on a first start: for tests that look at every form in each.
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {

struct LanguageCase {
  const char* name;
  SystemLanguage device;
};
inline void PrintTo(const LanguageCase& c, std::ostream* os) {
  CaseFields(os).Field("name", c.name).Field("device", c.device);
}

inline const std::vector<LanguageCase>& DeviceLanguages() {
  static const std::vector<LanguageCase> all = {
      {"EN", SystemLanguage::English},    {"CN", SystemLanguage::ChineseSimplified},
      {"HK", SystemLanguage::ChineseTraditional}, {"JA", SystemLanguage::Japanese},
      {"KO", SystemLanguage::Korean},     {"FR", SystemLanguage::French},
      {"DE", SystemLanguage::German},     {"IT", SystemLanguage::Italian},
      {"PT", SystemLanguage::Portuguese}, {"ES", SystemLanguage::Spanish}};
  return all;
}

}  // namespace tiptoe::test
