#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/clock.h"

namespace Kavento {
namespace {

constexpr std::int64_t kUnixEpochDay = 719'162;
constexpr std::int64_t kUnixEpochTicks = kUnixEpochDay * TimeSpan::kTicksPerDay;
constexpr int kMaxYear = 9999;
constexpr int kKindShift = 62;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << kKindShift) - 1;
constexpr int kFractionDigits = 7;
constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

std::chrono::year_month_day Civil(std::int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
         second >= 0 && second < 60;
}

/// Takes a date apart from the left. A missing number reads as -1, which no date has.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }

  bool Skip(char expected) {
    if (!_rest.starts_with(expected)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  int Number(int maxDigits) {
    if (!AtDigit()) return -1;
    int value = 0;
    for (int digits = 0; digits < maxDigits && AtDigit(); ++digits) value = value * 10 + TakeDigit();
    return value;
  }

  int NumberAfter(char separator, int maxDigits) { return Skip(separator) ? Number(maxDigits) : -1; }

  TimeSpan Fraction() {
    std::int64_t ticks = 0;
    for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * TakeDigit();
    return TimeSpan(ticks);
  }

 private:
  bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

  int TakeDigit() {
    const int digit = _rest.front() - '0';
    _rest.remove_prefix(1);
    return digit;
  }

  std::string_view _rest;
};

std::optional<DateTime> ApplyZone(DateTime time, Scanner& scanner) {
  if (scanner.AtEnd()) return time;
  TimeSpan offset;
  if (!scanner.Skip('Z')) {
    const int sign = scanner.Skip('+') ? 1 : scanner.Skip('-') ? -1 : 0;
    const int hours = scanner.Number(2);
    scanner.Skip(':');
    const int minutes = scanner.AtEnd() ? 0 : scanner.Number(2);
    if (sign == 0 || hours < 0 || minutes < 0) return std::nullopt;
    offset = TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
  }
  if (!scanner.AtEnd()) return std::nullopt;
  return DateTime((time - offset).Ticks(), DateTimeKind::Utc);
}

std::string FormatField(const DateTime& time, char field, std::size_t width) {
  const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
  switch (field) {
    case 'y':
      return padded(width <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      if (width <= 2) return padded(time.Month());
      return std::string(kMonthNames[time.Month() - 1].substr(0, width == 3 ? 3 : std::string_view::npos));
    case 'd':
      return padded(time.Day());
    case 'H':
      return padded(time.Hour());
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    case 'f':
      return fmt::format("{:0{}}", time.Ticks() % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, width);
    default:
      return std::string(width, field);
  }
}

}  // namespace

TimeSpan TimeSpan::Of(double count, std::int64_t unit) {
  constexpr auto kLimit = static_cast<double>(DateTime::kMaxTicks);
  if (std::isnan(count)) return {};
  return TimeSpan(std::llround(std::clamp(count * static_cast<double>(unit), -kLimit, kLimit)));
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
  if (!Exists(year, month, day, hour, minute, second)) {
    throw std::out_of_range(fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  _ticks = kUnixEpochTicks + date.time_since_epoch().count() * TimeSpan::kTicksPerDay +
           ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() { return Clock::Current().UtcNow(); }

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kLimit = kMaxTicks / TimeSpan::kTicksPerMillisecond;
  return DateTime(kUnixEpochTicks + std::clamp(milliseconds, -kLimit, kLimit) * TimeSpan::kTicksPerMillisecond,
                  DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner(text);
  int year = scanner.Number(4);
  int month = 0;
  int day = 0;
  if (scanner.Skip('/')) {
    month = year;
    day = scanner.Number(2);
    year = scanner.NumberAfter('/', 4);
  } else {
    month = scanner.NumberAfter('-', 2);
    day = scanner.NumberAfter('-', 2);
  }

  const bool hasTime = scanner.Skip('T') || scanner.Skip(' ');
  const int hour = hasTime ? scanner.Number(2) : 0;
  const int minute = hasTime ? scanner.NumberAfter(':', 2) : 0;
  const int second = hasTime && scanner.Skip(':') ? scanner.Number(2) : 0;
  const TimeSpan fraction = hasTime && scanner.Skip('.') ? scanner.Fraction() : TimeSpan();
  if (!Exists(year, month, day, hour, minute, second)) return std::nullopt;
  return ApplyZone(DateTime(year, month, day, hour, minute, second) + fraction, scanner);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
  const std::int64_t ticks = binary & kTicksMask;
  if (ticks > kMaxTicks) return std::nullopt;
  if (binary < 0) return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
  return DateTime(ticks, static_cast<DateTimeKind>(binary >> kKindShift));
}

std::int64_t DateTime::ToBinary() const {
  const std::int64_t ticks = _kind == DateTimeKind::Local ? ToUniversalTime()._ticks : _ticks;
  return ticks | static_cast<std::int64_t>(static_cast<std::uint64_t>(_kind) << kKindShift);
}

int DateTime::Year() const { return static_cast<int>(Civil(_ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(_ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(_ticks).day())); }

int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DayOfWeek DateTime::WeekDay() const { return static_cast<DayOfWeek>((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }

DateTime DateTime::AddMonths(int count) const {
  const auto months = std::clamp<std::int64_t>(std::int64_t{count} + Year() * 12 + Month() - 1, 12, kMaxYear * 12 + 11);
  const auto year = static_cast<int>(months / 12);
  const auto month = static_cast<int>(months % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return DateTime((*this + Clock::Current().UtcOffset(*this))._ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // The offset depends on the instant being sought, so it is taken at a first estimate of that instant.
  const Clock& clock = Clock::Current();
  const DateTime estimate = *this - clock.UtcOffset(*this);
  return DateTime((*this - clock.UtcOffset(estimate))._ticks, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  return (ToUniversalTime()._ticks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const std::size_t width = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    text += FormatField(*this, pattern.front(), width);
    pattern.remove_prefix(width);
  }
  return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
  return DateTime(_ticks + std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks), _kind);
}

}  // namespace Kavento
