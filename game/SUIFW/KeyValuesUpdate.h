#pragma once
// One message of the MessageCenter: its name and what it carries.
#include <any>
#include <string>
#include <utility>

namespace tiptoe {

class KeyValuesUpdate {
 public:
  KeyValuesUpdate(std::string key, std::any values) : _Key(std::move(key)), _Values(std::move(values)) {}
  const std::string& Key() const { return _Key; }
  const std::any& Values() const { return _Values; }

 private:
  std::string _Key;
  std::any _Values;
};

}  // namespace tiptoe
