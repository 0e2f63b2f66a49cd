#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kavento {

/// A length of time in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

  /// These saturate at the span of the calendar, and take NaN as zero.
  static TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return _ticks; }

  /// The parts of the span as a countdown shows them; all negative for a negative span.
  int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

  double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }

 private:
  static TimeSpan Of(double count, std::int64_t unit);

  std::int64_t _ticks = 0;
};

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Ticks since the start of year 1, and the clock they were read from. Comparing and subtracting ignore the kind.
/// Every value is a date of the years 1 to 9999: arithmetic and conversions saturate at those ends.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  /// Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static DateTime MaxValue() { return DateTime(kMaxTicks); }
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  static int DaysInMonth(int year, int month);

  /// Reads "2026-06-18", "2026-06-18T10:24:00.5" (or with a space) and "06/18/2026 10:24:00". With "Z" or an offset
  /// after the time, the result is that instant in UTC.
  static std::optional<DateTime> Parse(std::string_view text);

  /// The stored form: the kind in the top two bits, and a local time as its UTC ticks. Nothing if out of range.
  static std::optional<DateTime> FromBinary(std::int64_t binary);
  std::int64_t ToBinary() const;

  std::int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  DayOfWeek WeekDay() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  /// Keeps the day of the month where the new month has it, else takes its last.
  DateTime AddMonths(int count) const;

  /// An unspecified time is taken as being of the other kind.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  std::int64_t ToUnixMilliseconds() const;

  /// Formats with yyyy yy, MMMM MMM (English) MM M, dd d, HH H, mm m, ss s and up to seven f; the rest is copied.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }

 private:
  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Kavento
