/*
 * Supplies machine time through a replaceable Clock and derives frame time from it. BeginFrame
 * reads the current clock once and updates the shared frame record, which the Time getters then
 * return unchanged until the next frame. Only Realtime asks the clock anew.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

namespace Kavento {
namespace {

constexpr double kMaxDelta = 1.0 / 3;

struct FrameTime {
  double start = 0;
  double now = 0;
  double delta = 0;
  double unscaledNow = 0;
  double unscaledDelta = 0;
  double unscaledGameNow = 0;
  float scale = 1;
  std::int64_t count = 0;
};

constinit Clock machineClock;
// Points at a clock built at compile time, so static initialisers elsewhere can already ask for
// the time.
std::atomic<Clock*> currentClock = &machineClock;
FrameTime frame;

}  // namespace

Clock& Clock::Current() { return *currentClock; }

// Realtime still counts from the old clock's start after a switch, until Restart takes a new one.
void Clock::SetCurrent(Clock* clock) { currentClock = clock ? clock : &machineClock; }

double Clock::Monotonic() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime Clock::UtcNow() const {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::FromUnixMilliseconds(0) + TimeSpan(sinceEpoch.count());
}

TimeSpan Clock::UtcOffset(DateTime utc) const {
  const std::time_t seconds = (utc - DateTime::FromUnixMilliseconds(0)).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  // The offset is that of the given instant, summer time included, and zero if the conversion
  // fails.
  return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond) : TimeSpan();
}

std::uint64_t Clock::RandomSeed() const {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

void Clock::Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

void VirtualClock::Advance(double seconds) {
  _monotonic += seconds;
  _utcTicks += TimeSpan::FromSeconds(seconds).Ticks();
}

double Time::Now() { return frame.now; }

float Time::Delta() { return static_cast<float>(frame.delta); }

double Time::UnscaledNow() { return frame.unscaledNow; }

double Time::UnscaledGameNow() { return frame.unscaledGameNow; }

float Time::UnscaledDelta() { return static_cast<float>(frame.unscaledDelta); }

double Time::Realtime() { return Clock::Current().Monotonic() - frame.start; }

std::int64_t Time::FrameCount() { return frame.count; }

float Time::Scale() { return frame.scale; }

void Time::SetScale(float scale) { frame.scale = std::max(scale, 0.0f); }

// Resets the scale to 1 and the frame count to 0 as well.
void Time::Restart() { frame = {.start = Clock::Current().Monotonic()}; }

void Time::BeginFrame() {
  const double realtime = Realtime();
  // Needs the previous frame's unscaledNow, so it comes before the update. After a two-second
  // hitch at scale 0.5, UnscaledNow moves by 2, UnscaledGameNow by 0.333 and Now by 0.167.
  frame.unscaledDelta = realtime - frame.unscaledNow;
  frame.unscaledNow = realtime;
  frame.delta = std::min(frame.unscaledDelta, kMaxDelta) * frame.scale;
  frame.now += frame.delta;
  frame.unscaledGameNow += std::min(frame.unscaledDelta, kMaxDelta);
  ++frame.count;
}

}  // namespace Kavento
