#pragma once
// A framework JSON table that is read from a path and counts its rows.
#include <string>

namespace tiptoe {

class IJsonManager {
 public:
  virtual ~IJsonManager() = default;
  virtual int GetAppSettingMaxNumber() = 0;
  virtual void InitAndAnalysisJson(const std::string& jsonPath) = 0;
};

}  // namespace tiptoe
