#pragma once
// Turns game events into named analytics events sent through the native SDK.
#include <string>

#include "game/core/Singleton.h"
#include "game/services/EAnalyticsType.h"

namespace tiptoe {

class ZK_Analytics_Logic : public Singleton<ZK_Analytics_Logic> {
 public:
  /// The type's name, the value in decimal.
  void SendLogEvent(EAnalyticsType type, int value);
  void SendLogEvent(EAnalyticsType type, const std::string& value);
  /// A free event type: an ad site name, "ThemeUser-Space", ...
  void SendLogEvent(const std::string& type, const std::string& value);
};

}  // namespace tiptoe
