#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

// Which reminder falls when. Times are local, some minutes are drawn at random, and `variant` (1 to 3) picks the texts.
// A plan includes times of today that have passed, so that ids do not depend on the hour.

namespace Kavento::Faceton {

/// One planned notification. Its texts are `Key` + "_title_" and `Key` + "_body_", each followed by the variant.
struct Reminder {
  std::string TitleKey() const { return Key + "_title_" + std::to_string(Variant); }
  std::string BodyKey() const { return Key + "_body_" + std::to_string(Variant); }

  int Id = 0;
  DateTime Time;
  std::string Key;
  int Variant = 1;
  /// Takes the place of "{0}" in the title.
  std::string EventTitle;
};

namespace ReminderPlan {

inline constexpr int kThreeHourId = 1;

struct EventDates {
  std::string Title;
  DateTime Start;
  DateTime Finish;
};

/// 1, 2, 3, 1 and so on; also 1 after anything else.
int NextVariant(int variant);

/// The first such weekday from `start` on, at the same time of day.
DateTime GetNextWeekday(DateTime start, DayOfWeek day);

/// Nothing when it would fall in the night.
std::optional<Reminder> InThreeHours(DateTime now, int variant);
/// From 1 to 25 days away, and then the mornings and evenings of four weeks.
std::vector<Reminder> ForNextDays(DateTime now, int variant);
/// Around the events' starts and ends, and then the bonus reminders of four weeks.
std::vector<Reminder> ForEvents(DateTime now, int variant, std::span<const EventDates> events);

}  // namespace ReminderPlan

}  // namespace Kavento::Faceton
