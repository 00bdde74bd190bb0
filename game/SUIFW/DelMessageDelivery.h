#pragma once
// A handler on one of the MessageCenter's chains.
#include <functional>

#include "game/SUIFW/KeyValuesUpdate.h"

namespace tiptoe {

/// A handler; copies compare equal, so the one added can be removed again.
class DelMessageDelivery {
 public:
  DelMessageDelivery() = default;
  explicit DelMessageDelivery(std::function<void(const KeyValuesUpdate&)> fn);
  void operator()(const KeyValuesUpdate& kv) const {
    if (_fn) _fn(kv);
  }
  friend bool operator==(const DelMessageDelivery& a, const DelMessageDelivery& b) { return a._id == b._id; }

 private:
  unsigned long long _id = 0;
  std::function<void(const KeyValuesUpdate&)> _fn;
};

}  // namespace tiptoe
