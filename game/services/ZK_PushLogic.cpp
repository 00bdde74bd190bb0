/*
 * Keeps one daily notification pending from Init or a pause until the application resumes. Init
 * fills the title list that ScheduleReminder draws from, so pauses have no effect before it. A
 * request goes from the hour overload, which finds the next such hour, to the date overload, which
 * turns it into a first delay plus a one-day repeat.
 */
#include "game/services/ZK_PushLogic.h"

#include "engine/platform/Notifications.h"
#include "game/localization/LanguageMgr.h"

namespace tiptoe {
namespace {

constexpr int64_t kDayMs = 86400000;

}  // namespace

void ZK_PushLogic::Init() {
  _isInit = true;
  // Cleared first, so that a repeated Init does not double the titles.
  _pushInfo.clear();
  for (int i = 0; i < kTitleCount; ++i) _pushInfo.push_back({LanguageMgr::GetInstance()->ShowText(kFirstTitleText + i), {}});
  CancelReminders();
  ScheduleReminder();
}

void ZK_PushLogic::OnApplicationPause(bool paused) {
  if (!_isInit) return;
  if (paused) ScheduleReminder();
  else CancelReminders();
}

void ZK_PushLogic::CancelReminders() {
  LocalNotifications& n = Notifications::Current();
  n.Cancel(kReminderId);
  n.Cancel(kEveningId);
}

void ZK_PushLogic::ScheduleReminder() {
  CancelReminders();
  if (_pushInfo.empty()) return;
  int index = Platform::Random().Range(0, static_cast<int>(_pushInfo.size()));
  NotificationMessage(_pushInfo[index]._title, std::string(), kReminderHour, true);
}

void ZK_PushLogic::NotificationMessage(const std::string& title, const std::string& message, int hour,
                                       bool isRepeatDay) {
  LocalDateTime now = Platform::Now();
  LocalDateTime target = now;
  target.hour = hour;
  target.minute = target.second = target.millisecond = 0;
  // An hour that has just struck counts as passed: at exactly 19:00:00 the target moves to
  // tomorrow, because the date overload drops a target that is not ahead.
  if (target.SecondsSinceEpoch() <= now.SecondsSinceEpoch())
    target = LocalDateTime::FromSecondsSinceEpoch(target.SecondsSinceEpoch() + 86400);
  NotificationMessage(title, message, target, isRepeatDay);
}

void ZK_PushLogic::NotificationMessage(const std::string& title, const std::string& message,
                                       const LocalDateTime& newDate, bool isRepeatDay) {
  LocalDateTime now = Platform::Now();
  // Past this check only newDate's hour matters: it picks the id and the delay.
  if (newDate.SecondsSinceEpoch() <= now.SecondsSinceEpoch() || !isRepeatDay) return;
  RepeatingNotification n;
  n.id = newDate.hour == 20 ? kEveningId : kReminderId;
  n.firstDelayMs = static_cast<int64_t>(SecondsUntilHour(now, newDate.hour)) * 1000;
  n.repeatMs = kDayMs;
  n.title = title;
  n.message = message;
  const unsigned char accent[4] = {255, 68, 68, 255};
  std::copy(std::begin(accent), std::end(accent), n.accent);
  n.sound = n.vibrate = n.lights = true;
  n.largeIcon.clear();
  n.soundName.clear();
  n.channel = "default";
  Notifications::Current().ScheduleRepeating(n);
}

// For hour 19, 18:30:15 gives 3600 - 1800 - 15 = 1785, 19:00:00 gives a full 86400, and 21:10:00
// gives 86400 - 7800 = 78600.
int ZK_PushLogic::SecondsUntilHour(const LocalDateTime& now, int hour) {
  if (now.hour < hour) return (hour - now.hour) * 3600 - now.minute * 60 - now.second;
  return 86400 - ((now.hour - hour) * 3600 + now.minute * 60 + now.second);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_PushLogic, nullptr)
