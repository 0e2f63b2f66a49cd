#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace Kavento {

/// A runtime on a virtual clock that starts on Thursday 18 June 2026, 10:24 UTC.
/// An exception that is logged fails the test, unless the test takes it with TakeExceptions().
class RuntimeTest : public testing::Test {
 public:
  static constexpr double kFrameTime = 1.0 / 60;

  RuntimeTest();
  ~RuntimeTest() override;

  /// Runs frames. Workers finish before each, so that the virtual clock never runs away from them.
  void Step(int frames = 1, double frameTime = kFrameTime);
  void RunFor(double seconds, double frameTime = kFrameTime);
  /// Runs frames until the condition holds; false when it has not within `seconds` of game time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

  Container& Services() { return runtime->Services(); }

  /// The lines logged so far at that level, which are then forgotten.
  std::vector<std::string> TakeLog(Log::Level level);
  std::vector<std::string> TakeExceptions() { return TakeLog(Log::Level::Exception); }

  VirtualClock clock;
  /// Reset it to quit. A fixture whose members the runtime uses does so in its destructor.
  std::optional<Runtime> runtime;
  /// Raised before the clock moves for a frame: the place to give real work, such as a transfer, real time.
  Event<> BeforeFrame;

 private:
  std::mutex _logMutex;
  std::vector<std::pair<Log::Level, std::string>> _log;
};

}  // namespace Kavento
