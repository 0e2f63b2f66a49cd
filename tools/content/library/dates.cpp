/*
 * Converts calendar days to and from text, months and Unix milliseconds.
 */
#include "content/library/dates.h"

#include <fmt/chrono.h>

namespace Kavento::Faceton {

using namespace std::chrono;

sys_days ParseDay(const std::string& text) {
  int y = 0;
  unsigned m = 0, d = 0;
  std::sscanf(text.c_str(), "%4d-%2u-%2u", &y, &m, &d);
  const year_month_day date{year(y), month(m), day(d)};
  // Formatting the day again catches what sscanf lets through: "2026-1-5" comes back as
  // "2026-01-05", and text after the day is lost. A field that was not read stays 0, and ok()
  // refuses month 0 and day 0.
  if (!date.ok() || FormatDay(date) != text) {
    throw std::runtime_error(fmt::format("\"{}\" is not a date of the form YYYY-MM-DD", text));
  }
  return date;
}

std::string FormatDay(sys_days day) {
  const year_month_day date(day);
  return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

sys_days LocalToday() { return ParseDay(fmt::format("{:%F}", fmt::localtime(std::time(nullptr)))); }

year_month MonthOf(sys_days day) {
  const year_month_day date(day);
  return date.year() / date.month();
}

int64_t UnixMilliseconds(sys_time<milliseconds> time) { return time.time_since_epoch().count(); }

}  // namespace Kavento::Faceton
