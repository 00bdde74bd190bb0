#pragma once
// Local notifications: reminders the device shows while the game is not in
// front, scheduled by numeric id and cancelled by id. A phone build installs
// a facility that forwards to the platform's notification service; the
// default is the desktop stand-in below, which keeps what is pending and,
// while the program runs, "shows" a reminder when it falls due by logging it
// (and through a shower the program may install, e.g. a desktop popup).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace tiptoe {

/// One repeating notification, with everything a phone's service takes.
struct RepeatingNotification {
  int id = 0;
  int64_t firstDelayMs = 0;  ///< from now to the first showing
  int64_t repeatMs = 0;      ///< between showings
  std::string title;
  std::string message;
  unsigned char accent[4] = {255, 255, 255, 255};  ///< RGBA
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  std::string largeIcon;
  std::string soundName;
  std::string channel = "default";
  std::vector<std::string> actions;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  /// Schedules `n`, replacing a pending one with the same id.
  virtual void ScheduleRepeating(const RepeatingNotification& n) = 0;
  /// Cancels the notification with `id`; nothing when none is pending.
  virtual void Cancel(int id) = 0;
};

/// Keeps the pending notifications in memory with the local time each falls due.
class DesktopNotifications : public LocalNotifications {
 public:
  struct Pending {
    RepeatingNotification notification;
    LocalDateTime scheduledAt;
    double dueSeconds = 0;  ///< LocalDateTime::SecondsSinceEpoch of the next showing
    int shown = 0;
  };

  void ScheduleRepeating(const RepeatingNotification& n) override;
  void Cancel(int id) override;

  /// Scheduled notifications, in the order scheduled.
  const std::vector<Pending>& pending() const { return _pending; }
  /// The pending notification with that id, or nullptr.
  const Pending* Find(int id) const;
  /// Shows every notification due at `now` and moves it to its next showing.
  /// Returns how many were shown.
  int ShowDue(const LocalDateTime& now);
  /// Something that shows a reminder on this desktop; without one it is only logged.
  void SetShower(std::function<void(const RepeatingNotification&)> shower) { _shower = std::move(shower); }

 private:
  std::vector<Pending> _pending;
  std::function<void(const RepeatingNotification&)> _shower;
};

class Notifications {
 public:
  /// The installed facility (the desktop stand-in unless one was installed).
  static LocalNotifications& Current();
  /// The desktop stand-in when it is the installed facility, else none.
  static DesktopNotifications* Desktop();
  /// Makes `facility` the current one (none: a fresh desktop stand-in).
  static void Install(std::shared_ptr<LocalNotifications> facility);
  /// Back to a fresh desktop stand-in.
  static void Reset();
};

}  // namespace tiptoe
