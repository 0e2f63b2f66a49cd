#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/named_enum.h"
#include "engine/core/types.h"

namespace Kavento::Faceton {

NAMED_ENUM(NotificationTimeType, int, Seconds, Minutes, Hours, Days, Weeks, Months);

/// One local notification, as a value.
struct Notification {
  using EnumTimeType = NotificationTimeType;
  enum class EnumInterruptionLevel { Passive, Active, TimeSensitive, Critical };

  /// The link that opens the game when the notification is tapped.
  std::string Uri() const;
  /// Zero when it does not repeat. Months have no fixed length, so they do not repeat either.
  TimeSpan GetRepeatTimeSpan() const;
  std::string ToString() const;

  int Id = 0;
  std::optional<std::string> Group;
  std::optional<OrderedMap<std::string, std::string>> Data;  ///< The link's parameters.
  std::string Host = "notification";
  std::string Title = "Insert title";
  std::string Message = "Insert message";
  std::optional<EnumTimeType> RepeatIntervalType;
  int RepeatInterval = 0;
  std::optional<DateTime> EndRepeatTime;
  EnumInterruptionLevel InterruptionLevel = EnumInterruptionLevel::Passive;
  DateTime TargetTime;  ///< Local time.
};

}  // namespace Kavento::Faceton
