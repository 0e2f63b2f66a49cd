/*
 * Drives a runtime one frame at a time on a virtual clock and gathers what is logged in a list
 * that a mutex guards. The constructor sets the log sink before it builds the runtime. The
 * destructor ends the runtime first, so lines logged while it quits still count when the
 * exceptions are checked.
 */
#include "support/runtime_test.h"

#include <cmath>
#include <iostream>

#include "engine/core/workers.h"

namespace Kavento {

RuntimeTest::RuntimeTest() : clock(DateTime(2026, 6, 18, 10, 24)) {
  Log::SetSink([this](Log::Level level, std::string_view line) {
    const std::lock_guard lock(_logMutex);
    _log.emplace_back(level, line);
  });
  runtime.emplace(&clock);
}

RuntimeTest::~RuntimeTest() {
  runtime.reset();
  Log::SetSink(nullptr);
  EXPECT_THAT(TakeExceptions(), testing::IsEmpty()) << "Exceptions were logged";
  if (!HasFailure()) return;
  for (const std::string& line : TakeLog(Log::Level::Error)) std::cerr << "logged error: " << line << '\n';
}

void RuntimeTest::Step(int frames, double frameTime) {
  for (int frame = 0; frame < frames; ++frame) {
    Workers::WaitIdle();
    BeforeFrame.Raise();
    clock.Advance(frameTime);
    runtime->RunFrame();
  }
}

void RuntimeTest::RunFor(double seconds, double frameTime) {
  // Rounds, because a quotient that falls just short of a whole number would otherwise lose a
  // frame; half a second at 1/60 gives 30.
  Step(static_cast<int>(std::lround(seconds / frameTime)), frameTime);
}

bool RuntimeTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  const double deadline = clock.Monotonic() + seconds;
  // The condition is tested before the first frame, and once more after the last.
  while (!condition()) {
    if (clock.Monotonic() >= deadline) return false;
    Step();
  }
  return true;
}

std::vector<std::string> RuntimeTest::TakeLog(Log::Level level) {
  const std::lock_guard lock(_logMutex);
  std::vector<std::string> lines;
  for (const auto& [lineLevel, line] : _log) {
    if (lineLevel == level) lines.push_back(line);
  }
  std::erase_if(_log, [level](const auto& entry) { return entry.first == level; });
  return lines;
}

}  // namespace Kavento
