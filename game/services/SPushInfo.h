#pragma once
// One daily reminder text.
#include <string>

namespace tiptoe {

struct SPushInfo {
  std::string _title;
  /// Not filled: the reminder shows its title only.
  std::string _message;
};

}  // namespace tiptoe
