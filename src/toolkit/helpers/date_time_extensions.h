#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

namespace Kavento::Faceton::DateTimeExtensions {

/// From milliseconds since 1970, as UTC.
DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp);
/// From seconds since 1970, as UTC.
DateTime TotalSecondsAbort(std::int64_t seconds);

/// Milliseconds and seconds from 1970 to the date's clock value, whatever its kind.
std::int64_t Timestamp(DateTime date);
std::int64_t TotalSeconds(DateTime date);

/// The Monday of the date's week and the Monday after it, at the same time of day.
DateTime FirstDayOfWeek(DateTime date);
DateTime LastDayOfWeek(DateTime date);

/// The day of the month in English: "1st", "12th".
std::string ToOrdinalNumber(DateTime date);
bool IsToday(DateTime date);

}  // namespace Kavento::Faceton::DateTimeExtensions
