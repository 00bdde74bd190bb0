/*
 * Subtracts the stored epoch from the platform's clock in seconds; 90 seconds give 1.5 minutes.
 */
#include "game/core/ZK_Time.h"

namespace tiptoe {

void ZK_Time::Init() { _initialTime = LocalDateTime{1970, 1, 1, 0, 0, 0, 0}; }

double ZK_Time::CalculateMinute() const {
  return (Platform::Now().SecondsSinceEpoch() - _initialTime.SecondsSinceEpoch()) / 60.0;
}

}  // namespace tiptoe
