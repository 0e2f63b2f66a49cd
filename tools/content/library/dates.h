#pragma once

#include <chrono>
#include <string>

namespace Kavento::Faceton {

/// Reads YYYY-MM-DD, and throws at anything else.
std::chrono::sys_days ParseDay(const std::string& text);
std::string FormatDay(std::chrono::sys_days day);
std::chrono::sys_days LocalToday();
std::chrono::year_month MonthOf(std::chrono::sys_days day);
int64_t UnixMilliseconds(std::chrono::sys_time<std::chrono::milliseconds> time);

}  // namespace Kavento::Faceton
