/*
 * Keeps one list of held fingers: Down adds an entry or finds the existing one, and Up removes it.
 */
#include "engine/input/FingerIds.h"

#include <algorithm>

namespace tiptoe {

int FingerIds::Down(int64_t device, int64_t finger) {
  for (const Held& h : _held)
    if (h.device == device && h.finger == finger) return h.number;
  // With 0 and 2 held, 0 is taken, so the search stops at 1.
  int number = 0;
  while (std::any_of(_held.begin(), _held.end(), [number](const Held& h) { return h.number == number; })) ++number;
  _held.push_back({device, finger, number});
  return number;
}

int FingerIds::Up(int64_t device, int64_t finger) {
  for (auto it = _held.begin(); it != _held.end(); ++it)
    if (it->device == device && it->finger == finger) {
      const int number = it->number;
      _held.erase(it);
      return number;
    }
  return -1;
}

}  // namespace tiptoe
