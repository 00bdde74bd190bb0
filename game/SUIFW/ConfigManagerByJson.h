#pragma once
// The form path table: registry name to form template path, read from a JSON
// text resource {"ConfigInfo": [{"Key": "Main", "Value": "SUIFW/Forms/Main"}, ...]}.
// Every construction starts the static table afresh; a table that cannot be
// read raises JsonAnlysisException.
#include <map>
#include <string>

#include "game/SUIFW/IJsonManager.h"

namespace tiptoe {

class ConfigManagerByJson : public IJsonManager {
 public:
  explicit ConfigManagerByJson(const std::string& jsonPath);

  static const std::map<std::string, std::string>& AppSetting() { return _AppSetting; }
  /// Number of rows; 0 when none.
  int GetAppSettingMaxNumber() override;
  void InitAndAnalysisJson(const std::string& jsonPath) override;

 private:
  static inline std::map<std::string, std::string> _AppSetting;
};

}  // namespace tiptoe
