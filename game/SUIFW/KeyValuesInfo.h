#pragma once
// The form path table's rows as the file spells them: {"ConfigInfo": [{"Key": ..., "Value": ...}]}.
#include <string>
#include <vector>

namespace tiptoe {

struct KeyValuesNode {
  std::string Key;
  std::string Value;
};

struct KeyValuesInfo {
  std::vector<KeyValuesNode> ConfigInfo;
};

}  // namespace tiptoe
