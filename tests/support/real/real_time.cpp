/*
 * Polls a condition against the steady clock, which a change of the system time does not move.
 */
#include "support/real/real_time.h"

#include <thread>

namespace Kavento {

constexpr std::chrono::milliseconds kPollInterval{50};

bool HappensWithin(std::chrono::seconds patience, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // The condition is tried before the deadline is looked at, so it runs at least once, even with a
  // patience of 0.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

void Await(std::string_view what, const std::function<bool()>& condition) {
  if (!HappensWithin(kRealPatience, condition)) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
}

}  // namespace Kavento
