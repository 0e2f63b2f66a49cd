/*
 * Checks the small value types: dates, enums with names, colours, curves and damped motion. Tables
 * of text are parsed and written back in one fixed form, with "invalid" standing for a refusal, so
 * good and bad input share a loop. The date tests run on the fixture's clock, which gives them a
 * fixed present and an adjustable offset from UTC.
 */
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/named_enum.h"
#include "support/runtime_test.h"

namespace Kavento {
namespace {

using DateTimeTest = RuntimeTest;

TEST_F(DateTimeTest, ParsesWhatExistsAndNothingElse) {
  // Text without an offset keeps its time as written, while 01:00 at +02:30 becomes 22:30 of the
  // day before. The 29th of February passes in 2024 and fails in 2025, and one stray character at
  // the end spoils the whole text.
  const std::pair<const char*, const char*> cases[] = {
      {"2024-02-29", "2024-02-29 00:00:00.000"},
      {"2026-06-18T10:24:05.25", "2026-06-18 10:24:05.250"},
      {"6/18/2026 10:24", "2026-06-18 10:24:00.000"},
      {"2026-01-01T01:00:00+02:30", "2025-12-31 22:30:00.000"},
      {"2025-02-29", "invalid"},
      {"2026-06-18T24:00", "invalid"},
      {"2026-06-18T10:24x", "invalid"},
      {"", "invalid"},
  };
  for (const auto& [text, expected] : cases) {
    const auto parsed = DateTime::Parse(text);
    EXPECT_EQ(parsed ? parsed->ToString("yyyy-MM-dd HH:mm:ss.fff") : "invalid", expected) << text;
  }
}

TEST_F(DateTimeTest, KnowsTheCalendarAndSaturatesAtItsEnds) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(2026, 6, 18).WeekDay(), DayOfWeek::Thursday);
  // February has no 31st, so the day falls back to the last one of that month, and the hour stays.
  EXPECT_EQ(DateTime(2024, 3, 31, 8).AddMonths(-1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime().AddDays(-1e300), DateTime());
  EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX), DateTime::MaxValue());
}

TEST_F(DateTimeTest, AStoredLocalTimeIsTheSameInstantInAnotherZone) {
  // The clock stands at 10:24 UTC, so 12:24 local time is stored. Read back five hours behind UTC,
  // the same instant is 05:24.
  clock.SetUtcOffset(TimeSpan::FromHours(2));
  const std::int64_t stored = DateTime::Now().ToBinary();
  clock.SetUtcOffset(TimeSpan::FromHours(-5));
  EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2026, 6, 18, 5, 24));
  EXPECT_EQ(DateTime::FromBinary(DateTime::UtcNow().ToBinary())->Kind(), DateTimeKind::Utc);
  EXPECT_FALSE(DateTime::FromBinary(INT64_MAX));
}

// The values are -1, 0, 2 and 3, as Medium goes on from Low. The gap, the comment and the trailing
// comma must not upset the pairing of names with values.
NAMED_ENUM(Power, std::int8_t, Unknown = -1, None, Low = 2, /* a comment */ Medium, );

TEST(NamedEnumTest, NamesFollowTheValues) {
  EXPECT_EQ(EnumName(Power::Medium), "Medium");
  EXPECT_EQ(EnumName(static_cast<Power>(9)), "9");
  EXPECT_EQ(ParseEnum<Power>("None"), Power::None);
  EXPECT_FALSE(ParseEnum<Power>("low"));
  EXPECT_EQ(EnumValues<Power>().size(), 4u);
}

TEST(ColorTest, ParsesHtmlColours) {
  // In the short form each digit is doubled, so #F008 becomes FF, 00, 00 and 88. Without an alpha
  // part the colour is opaque.
  const std::pair<const char*, const char*> cases[] = {{"#5b52E5", "#5B52E5FF"}, {"#F008", "#FF000088"},
                                                       {"Teal", "#008080FF"},    {"#12345", "invalid"},
                                                       {"#GG0000", "invalid"},   {"5B52E5", "invalid"}};
  for (const auto& [text, expected] : cases) {
    const auto color = Color::Parse(text);
    EXPECT_EQ(color ? color->ToHtml() : "invalid", expected) << text;
  }
}

TEST(CurveTest, HoldsItsEndsAndFollowsItsSlopes) {
  const Curve line = Curve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(0), 10);
  // The slope is (20 - 10) / (3 - 1) = 5, so half a unit past the start gives 10 + 0.5 * 5 = 12.5.
  // Outside the range 1 to 3 the nearest end value holds.
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(9), 20);
  EXPECT_FLOAT_EQ(Curve().Evaluate(0.5f), 0);
}

TEST(SmoothDampTest, ArrivesWithoutOvershootEvenWhenThrown) {
  float value = 0;
  // At this speed the value would pass 10 on the second frame if nothing held it back.
  float velocity = 500;
  for (int step = 0; step < 60; ++step) {
    value = SmoothDamp(value, 10, velocity, 0.2f, 1.0f / 60);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 0.01);
}

}  // namespace
}  // namespace Kavento
