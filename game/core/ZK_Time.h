#pragma once
// The game clock: minutes since 1970-01-01 00:00 of the device's local time
// (so shifted by the time-zone offset against true Unix time, which the
// differences the game takes do not mind).
#include "engine/platform/Platform.h"
#include "game/core/Singleton.h"

namespace tiptoe {

class ZK_Time : public Singleton<ZK_Time> {
 public:
  /// Sets the epoch; called once at start-up before the archive is loaded.
  void Init();
  /// Elapsed minutes, with fraction, from the epoch to the local clock's now.
  double CalculateMinute() const;

  LocalDateTime _initialTime;
};

}  // namespace tiptoe
