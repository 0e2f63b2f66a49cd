#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/date_time.h"

namespace Kavento {

/// The one source of time, time zone and randomness. This base is the machine's; tests replace it.
class Clock {
 public:
  virtual ~Clock() = default;

  static Clock& Current();
  /// The caller keeps the clock alive. Null brings the machine's back.
  static void SetCurrent(Clock* clock);

  /// Seconds since some fixed moment; it never jumps.
  virtual double Monotonic() const;
  virtual DateTime UtcNow() const;
  /// Local time minus UTC at the given instant.
  virtual TimeSpan UtcOffset(DateTime utc) const;
  virtual std::uint64_t RandomSeed() const;
  virtual void Sleep(double seconds);
};

/// A clock that moves only when told to.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(DateTime utcNow, std::uint64_t seed = 1) : _utcTicks(utcNow.Ticks()), _seed(seed) {}

  void Advance(double seconds);
  /// Sets the wall clock alone, as a user would.
  void SetUtcNow(DateTime utcNow) { _utcTicks = utcNow.Ticks(); }
  void SetUtcOffset(TimeSpan offset) { _offset = offset; }

  double Monotonic() const override { return _monotonic; }
  DateTime UtcNow() const override { return DateTime(_utcTicks, DateTimeKind::Utc); }
  TimeSpan UtcOffset(DateTime) const override { return _offset; }
  std::uint64_t RandomSeed() const override { return _seed; }
  void Sleep(double seconds) override { Advance(seconds); }

 private:
  std::atomic<double> _monotonic = 0;
  std::atomic<std::int64_t> _utcTicks;
  std::atomic<TimeSpan> _offset;
  std::uint64_t _seed;
};

/// Frame time, in seconds. It stands still within a frame, apart from Realtime().
namespace Time {

inline constexpr float kFixedDelta = 0.02f;

/// Scaled game time since the start. A hitch or an absence counts as a third of a second at most.
double Now();
float Delta();
double UnscaledNow();
/// Game time that the time scale does not touch: a hitch or an absence counts as a third of a second at most, so that
/// a wait measured with it gives up after as many frames' worth of time as one measured with Now().
double UnscaledGameNow();
float UnscaledDelta();
double Realtime();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// For the frame loop.
void Restart();
void BeginFrame();

}  // namespace Time
}  // namespace Kavento
