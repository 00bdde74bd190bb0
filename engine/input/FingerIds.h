#pragma once
// Small, stable finger numbers for a device's touches. SDL names a finger by
// its touch device and a 64-bit id that some systems count up without end
// (X11), others reuse from 0 (Android); the game tracks fingers by an int and
// keeps negative numbers for the mouse. A finger gets the lowest number not
// held by another finger when it goes down and gives it back when it lifts,
// as Android numbers its pointers.
#include <cstdint>
#include <vector>

namespace tiptoe {

class FingerIds {
 public:
  /// The number of a finger that went down (an already known finger keeps its own).
  int Down(int64_t device, int64_t finger);
  /// The number of a moving finger; one whose down was missed is numbered now.
  int Find(int64_t device, int64_t finger) { return Down(device, finger); }
  /// The number of a lifted finger, freed for the next one (-1 when never seen).
  int Up(int64_t device, int64_t finger);
  /// Fingers currently down.
  int count() const { return static_cast<int>(_held.size()); }

 private:
  struct Held {
    int64_t device, finger;
    int number;
  };
  std::vector<Held> _held;
};

}  // namespace tiptoe
