/*
 * Builds lists of reminders from a given moment and leaves scheduling them to the caller. The
 * functions keep no state of their own, so besides the arguments only the drawn minutes change a
 * plan. Each group of reminders numbers its ids from its own base, and callers carry the text
 * variant on with NextVariant. Weekly reminders share one path, in which a Series is laid out over
 * four weeks by AppendSeries.
 */
#include "engagement/reminders/reminder_plan.h"

#include <fmt/format.h>

#include "engine/core/random.h"

namespace Kavento::Faceton::ReminderPlan {
namespace {

using enum DayOfWeek;

// The distance in days is added to this, so the ids run from 101 to 125 and stay below the weekly
// ones.
constexpr int kFirstDayId = 100;
constexpr int kFirstWeeklyId = 200;
// Four ids at most go to an event, so 25 events fit before the bonus ids begin.
constexpr int kFirstEventId = 300;
constexpr int kFirstBonusId = 400;

constexpr int kDaysAway[] = {1, 2, 3, 5, 7, 10, 14, 19, 25};
constexpr int kDaysInWeek = 7;
constexpr int kWeeks = 4;
constexpr int kVariants = 3;
constexpr int kWeeklyVariants = 6;
constexpr int kFirstWakingHour = 10;
constexpr int kLastWakingHour = 22;

/// An hour, and the minutes of it to draw from.
struct Window {
  DateTime After(DateTime start) const {
    return start.AddHours(Hour).AddMinutes(Random::Range(FirstMinute, LastMinute + 1));
  }

  int Hour;
  int FirstMinute;
  int LastMinute;
};

constexpr Window kShortly{0, 1, 10};
constexpr Window kMorning{10, 1, 10};
constexpr Window kLateAfternoon{17, 51, 59};
constexpr Window kEvening{18, 41, 59};

/// Reminders that come back on the same days of every week, going through their texts in turn.
struct Series {
  const char* Key;
  std::vector<DayOfWeek> Days;
  Window When;
  int FirstVariant;
  int Variants;
};

// The last waking hour counts in full: 22:59 is still day, 23:00 is night.
bool IsNight(DateTime time) { return time.Hour() < kFirstWakingHour || time.Hour() > kLastWakingHour; }

int Following(int variant, int variants) { return variant >= 1 && variant < variants ? variant + 1 : 1; }

// Ids and variants advance in the order of Days, not by date. On a Wednesday, {Tuesday, Thursday}
// gives first the Tuesday six days away and then tomorrow. A day that matches today's gives today,
// even if the hour has passed.
void AppendSeries(std::vector<Reminder>& plan, DateTime now, int firstId, const Series& series) {
  int id = firstId;
  int variant = series.FirstVariant;
  for (int week = 0; week < kWeeks; ++week) {
    for (const DayOfWeek day : series.Days) {
      const DateTime date = GetNextWeekday(now.AddDays(week * kDaysInWeek), day).Date();
      plan.push_back({.Id = id++, .Time = series.When.After(date), .Key = series.Key, .Variant = variant});
      variant = Following(variant, series.Variants);
    }
  }
}

void AppendEvent(std::vector<Reminder>& plan, DateTime now, int variant, const EventDates& event) {
  const std::pair<const char*, DateTime> moments[] = {
      {"event_notification_begun", event.Start},
      {"event_notification_second_day", event.Start.AddDays(1)},
      {"event_notification_2_end_day", event.Finish.AddDays(-2)},
      {"event_notification_end_day", event.Finish.AddHours(-21)},
  };
  for (const auto& [key, moment] : moments) {
    // Counts the reminders kept so far, over all events, so a skipped moment leaves no gap in the
    // ids.
    const int id = kFirstEventId + static_cast<int>(plan.size());
    if (moment > now) plan.push_back({id, kShortly.After(moment), key, variant, event.Title});
  }
}

}  // namespace

int NextVariant(int variant) { return Following(variant, kVariants); }

DateTime GetNextWeekday(DateTime start, DayOfWeek day) {
  // Adding a week before the remainder keeps it from going negative: from Friday to Tuesday is (-3
  // + 7) % 7 = 4 days.
  return start.AddDays((static_cast<int>(day) - static_cast<int>(start.WeekDay()) + kDaysInWeek) % kDaysInWeek);
}

std::optional<Reminder> InThreeHours(DateTime now, int variant) {
  const DateTime time = now.AddHours(3);
  if (IsNight(time)) return std::nullopt;
  return Reminder{
      .Id = kThreeHourId, .Time = time, .Key = "notification_3h", .Variant = std::clamp(variant, 1, kVariants)};
}

std::vector<Reminder> ForNextDays(DateTime now, int variant) {
  std::vector<Reminder> plan;
  for (const int days : kDaysAway) {
    const DateTime time = now.AddDays(days);
    plan.push_back({.Id = kFirstDayId + days,
                    .Time = IsNight(time) ? kLateAfternoon.After(time.Date()) : time,
                    .Key = fmt::format("notification_{}day", days),
                    .Variant = variant});
  }
  AppendSeries(plan, now, kFirstWeeklyId,
               {"notification_morning", {Tuesday, Thursday}, kMorning, variant, kWeeklyVariants});
  // Eight mornings take 200 to 207, so the evenings run from 208 to 227. The mornings must be
  // appended first.
  AppendSeries(plan, now, plan.back().Id + 1,
               {"notification_evening", {Tuesday, Wednesday, Thursday, Friday, Sunday}, kEvening, 1, kWeeklyVariants});
  return plan;
}

std::vector<Reminder> ForEvents(DateTime now, int variant, std::span<const EventDates> events) {
  std::vector<Reminder> plan;
  // Takes the variant before the loop moves it on for each event.
  Series bonus{"notification_bonus", {Monday, Wednesday, Saturday}, kMorning, variant, kVariants};
  for (const EventDates& event : events) {
    AppendEvent(plan, now, variant, event);
    variant = NextVariant(variant);
    const DateTime secondDay = event.Start.AddDays(1);
    // Drops the Saturday bonus in all four weeks, so this must come before the series is appended.
    if (secondDay > now && secondDay.WeekDay() == Saturday) std::erase(bonus.Days, Saturday);
  }
  AppendSeries(plan, now, kFirstBonusId, bonus);
  return plan;
}

}  // namespace Kavento::Faceton::ReminderPlan
