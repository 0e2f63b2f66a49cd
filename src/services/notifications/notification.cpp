/*
 * Derives from a notification's fields the link and the repeat interval that
 * `NotificationsManager` sends, and a text for logs.
 */
#include "services/notifications/notification.h"

#include "engine/core/string_utils.h"
#include "services/notifications/notifications_manager.h"

namespace Kavento::Faceton {

// Keys and values go in unescaped, so they must not contain "&" or "=". Without `Data` there is no
// "?"; with an empty map the link ends in one.
std::string Notification::Uri() const {
  std::string address = NotificationsManager::Scheme + "://" + Host;
  if (!Data) return address;
  std::vector<std::string> pairs;
  for (const auto& [key, value] : *Data) pairs.push_back(fmt::format("{}={}", key, value));
  return address + "?" + Join(pairs, "&");
}

TimeSpan Notification::GetRepeatTimeSpan() const {
  // A missing type is treated like Months, so both end in the zero span.
  switch (RepeatIntervalType.value_or(EnumTimeType::Months)) {
    case EnumTimeType::Seconds:
      return TimeSpan::FromSeconds(RepeatInterval);
    case EnumTimeType::Minutes:
      return TimeSpan::FromMinutes(RepeatInterval);
    case EnumTimeType::Hours:
      return TimeSpan::FromHours(RepeatInterval);
    case EnumTimeType::Days:
      return TimeSpan::FromDays(RepeatInterval);
    case EnumTimeType::Weeks:
      // Two weeks give 14 days; 7.0 keeps the product out of integer arithmetic.
      return TimeSpan::FromDays(7.0 * RepeatInterval);
    case EnumTimeType::Months:
      break;
  }
  return {};
}

std::string Notification::ToString() const {
  constexpr char kPattern[] = "yyyy:MM:dd HH:mm";
  std::string text = fmt::format("[Notification] Fire time : {}; Title : {}; Message : {}\n",
                                 TargetTime.ToString(kPattern), Title, Message);
  // Tests the type and not the span, so a monthly interval is printed although it does not repeat.
  if (RepeatIntervalType) {
    text += fmt::format("Repetition : {} {}; End repeat: {}\n", RepeatInterval, EnumName(*RepeatIntervalType),
                        EndRepeatTime ? EndRepeatTime->ToString(kPattern) : "none");
  }
  return text + "Uri : " + Uri();
}

}  // namespace Kavento::Faceton
