/*
 * Holds one current notification facility, a DesktopNotifications unless another is installed. The
 * desktop one keeps reminders in a list with an absolute due time in local seconds, taken from
 * Platform::Now when they are scheduled. Nothing here runs on a timer: reminders appear when
 * ShowDue is called with a time at or past their due time.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>

#include "engine/core/EngineStateRegistry.h"
#include "engine/core/Log.h"

namespace tiptoe {
namespace {

// Returns the pointer itself by reference, so Install and Reset can swap the facility. A reference
// from Current() lasts only as long as something still owns that facility.
std::shared_ptr<LocalNotifications>& Facility() {
  static std::shared_ptr<LocalNotifications> facility = std::make_shared<DesktopNotifications>();
  return facility;
}

}  // namespace

void DesktopNotifications::ScheduleRepeating(const RepeatingNotification& n) {
  // Removing the old entry first keeps ids unique; the new one goes to the end of the list with
  // its shown count back at 0.
  std::erase_if(_pending, [&n](const Pending& p) { return p.notification.id == n.id; });
  Pending p;
  p.notification = n;
  p.scheduledAt = Platform::Now();
  p.dueSeconds = p.scheduledAt.SecondsSinceEpoch() + static_cast<double>(n.firstDelayMs) / 1000.0;
  _pending.push_back(std::move(p));
  Log::Info("notification " + std::to_string(n.id) + " scheduled in " + std::to_string(n.firstDelayMs / 1000) +
            " s, every " + std::to_string(n.repeatMs / 1000) + " s: " + n.title);
}

void DesktopNotifications::Cancel(int id) {
  if (std::erase_if(_pending, [id](const Pending& p) { return p.notification.id == id; }) > 0)
    Log::Info("notification " + std::to_string(id) + " cancelled");
}

// The pointer leads into the vector, so use it before the next schedule or cancel.
const DesktopNotifications::Pending* DesktopNotifications::Find(int id) const {
  auto it = std::find_if(_pending.begin(), _pending.end(), [id](const Pending& p) { return p.notification.id == id; });
  return it == _pending.end() ? nullptr : &*it;
}

// A reminder shows at most once per call, however many intervals have passed: due at 100 with a
// step of 10 and now at 125, it shows once and moves on to 130.
int DesktopNotifications::ShowDue(const LocalDateTime& now) {
  double t = now.SecondsSinceEpoch();
  int shown = 0;
  for (Pending& p : _pending) {
    if (p.dueSeconds > t) continue;
    Log::Info("notification " + std::to_string(p.notification.id) + " shown: " + p.notification.title);
    if (_shower) _shower(p.notification);
    ++p.shown;
    ++shown;
    // A repeat interval of zero shows once; then it stays pending but never falls due again.
    double step = static_cast<double>(p.notification.repeatMs) / 1000.0;
    if (step <= 0) {
      p.dueSeconds = 1e300;
      continue;
    }
    while (p.dueSeconds <= t) p.dueSeconds += step;
  }
  return shown;
}

LocalNotifications& Notifications::Current() { return *Facility(); }

DesktopNotifications* Notifications::Desktop() { return dynamic_cast<DesktopNotifications*>(Facility().get()); }

void Notifications::Install(std::shared_ptr<LocalNotifications> facility) {
  Facility() = facility ? std::move(facility) : std::make_shared<DesktopNotifications>();
}

void Notifications::Reset() { Facility() = std::make_shared<DesktopNotifications>(); }
namespace {
const bool kStateReset = EngineStateRegistry::Add(&Notifications::Reset);
}  // namespace

}  // namespace tiptoe
