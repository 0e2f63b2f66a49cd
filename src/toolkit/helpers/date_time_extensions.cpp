/*
 * Converts between dates and counts since the Unix epoch, finds the Mondays around a date and
 * writes ordinal days. The epoch helper is the common zero point of the conversions that add or
 * subtract here.
 */
#include "toolkit/helpers/date_time_extensions.h"

#include <fmt/format.h>

namespace Kavento::Faceton::DateTimeExtensions {
namespace {

constexpr int kDaysInWeek = 7;

DateTime Epoch() { return DateTime::FromUnixMilliseconds(0); }

}  // namespace

DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp) { return DateTime::FromUnixMilliseconds(unixTimeStamp); }

DateTime TotalSecondsAbort(std::int64_t seconds) { return Epoch().AddSeconds(static_cast<double>(seconds)); }

std::int64_t Timestamp(DateTime date) { return (date - Epoch()).Ticks() / TimeSpan::kTicksPerMillisecond; }

std::int64_t TotalSeconds(DateTime date) { return (date - Epoch()).Ticks() / TimeSpan::kTicksPerSecond; }

DateTime FirstDayOfWeek(DateTime date) {
  // Turns a week that starts at Sunday = 0 into days since Monday: Monday (1) gives 0, Sunday (0)
  // gives 6.
  const int daysSinceMonday = (static_cast<int>(date.WeekDay()) + kDaysInWeek - 1) % kDaysInWeek;
  return date.AddDays(-daysSinceMonday);
}

DateTime LastDayOfWeek(DateTime date) { return FirstDayOfWeek(date).AddDays(kDaysInWeek); }

std::string ToOrdinalNumber(DateTime date) {
  constexpr std::string_view kSuffixes[] = {"th", "st", "nd", "rd"};
  const int day = date.Day();
  // The teens take "th" whatever their last digit: 12 gives "12th", but 22 gives "22nd" and 24
  // "24th".
  const bool isRegular = day / 10 == 1 || day % 10 >= std::ssize(kSuffixes);
  return fmt::format("{}{}", day, kSuffixes[isRegular ? 0 : day % 10]);
}

bool IsToday(DateTime date) { return date.Date() == DateTime::Today(); }

}  // namespace Kavento::Faceton::DateTimeExtensions
