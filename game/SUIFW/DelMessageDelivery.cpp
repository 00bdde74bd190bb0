/*
 * Gives each wrapped function a fresh id from 1, which copies share.
 */
#include "game/SUIFW/DelMessageDelivery.h"

namespace tiptoe {

DelMessageDelivery::DelMessageDelivery(std::function<void(const KeyValuesUpdate&)> fn) : _fn(std::move(fn)) {
  static unsigned long long next = 0;
  _id = ++next;
}

}  // namespace tiptoe
