/*
 * Funnels the three overloads into ZK_SDK::LogEvent as two strings, the event type first and the
 * value second, turning enum types into names and integers into decimal text.
 */
#include "game/services/ZK_Analytics_Logic.h"

#include "game/services/ZK_SDK.h"

namespace tiptoe {

void ZK_Analytics_Logic::SendLogEvent(EAnalyticsType type, int value) {
  ZK_SDK::instance()->LogEvent(AnalyticsTypeName(type), std::to_string(value));
}

void ZK_Analytics_Logic::SendLogEvent(EAnalyticsType type, const std::string& value) {
  ZK_SDK::instance()->LogEvent(AnalyticsTypeName(type), value);
}

void ZK_Analytics_Logic::SendLogEvent(const std::string& type, const std::string& value) {
  ZK_SDK::instance()->LogEvent(type, value);
}

}  // namespace tiptoe
