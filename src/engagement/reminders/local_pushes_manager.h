#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

class GlobalCoroutineManager;
struct Reminder;

/// Keeps the local notifications that call the player back scheduled. One lives for the whole process.
class LocalPushesManager : public Component, public IInitializable {
 public:
  static inline Handle<LocalPushesManager> Instance;

  void Initialize() override;

  /// Replaces the whole plan, a few seconds from now. For every new session.
  void PlanningNotifications();
  /// Moves the three-hour reminder on while the player plays, twice an hour at most.
  void ReplanningFirstNotification();

  /// Schedules one notification at a local time, unless that has passed or notifications are not allowed.
  void CreateNotification(int id, DateTime time, std::string title, std::string message) const;
  void ClearNotifications() const;
  void CancelNotification(int id) const;

 private:
  Routine CoPlan();
  Routine CoSchedule(std::vector<Reminder> reminders) const;
  void Schedule(const Reminder& reminder) const;
  void FirstNotification(bool isNewSession);

  Injected<GlobalCoroutineManager> _globalCoroutineManager;
  bool _isNotificationStart = false;
  double _firstNotificationPlanningTime = 0;
};

}  // namespace Kavento::Faceton
