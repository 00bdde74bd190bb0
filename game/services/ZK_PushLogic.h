#pragma once
// The daily reminder: while the game is in the background, one notification
// at 19:00 local time with a title picked at random from six texts. Pausing
// the application schedules it (replacing any pending one); returning cancels it.
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/Mono_Singleton.h"
#include "game/services/SPushInfo.h"

namespace tiptoe {

class ZK_PushLogic : public Mono_Singleton<ZK_PushLogic> {
  TIPTOE_COMPONENT(ZK_PushLogic)

 public:
  /// The reminder's notification id; kEveningId is cancelled with it but never scheduled.
  static constexpr int kReminderId = 1;
  static constexpr int kEveningId = 2;
  static constexpr int kReminderHour = 19;
  static constexpr int kFirstTitleText = 3001;
  static constexpr int kTitleCount = 6;

  /// Once, when the game is initialised: the titles, then a fresh reminder.
  void Init();
  void OnApplicationPause(bool paused) override;

  /// Schedules a reminder at the next hour:00:00 (today, or tomorrow when that has passed).
  static void NotificationMessage(const std::string& title, const std::string& message, int hour, bool isRepeatDay);
  /// Schedules a daily reminder at newDate's hour; nothing unless newDate lies
  /// ahead and isRepeatDay is set.
  static void NotificationMessage(const std::string& title, const std::string& message, const LocalDateTime& newDate,
                                  bool isRepeatDay);
  /// Seconds from `now` to the next hour:00:00, tomorrow's once today's has come.
  static int SecondsUntilHour(const LocalDateTime& now, int hour);

  bool _isInit = false;
  std::vector<SPushInfo> _pushInfo;

 private:
  void ScheduleReminder();
  static void CancelReminders();
};

}  // namespace tiptoe
