#pragma once

#include <cmath>

#include "engine/core/clock.h"

namespace Kavento::Faceton {

/// The time that a sync, or one step of it, may still take.
struct SyncBudget {
  /// Kept back for reading the stored pages once the servers are given up.
  static constexpr double kReserve = 0.5;

  /// Takes all the time since the start off again, so the budget shrinks faster than the clock runs: after a slow
  /// beginning, the later steps give way to the player.
  void Recompute() { Seconds = static_cast<int>(std::ceil(Seconds + Start - Time::Now())); }
  /// What is left, counted from now.
  SyncBudget ForStep() const { return {Seconds, Time::Now(), Deadline}; }

  /// The time-out of a request. With 0 or less, a step does nothing.
  int Seconds = 0;
  double Start = Time::Now();
  /// The game time after which no further server is tried, however many have stalled.
  double Deadline = Start + Seconds - kReserve;
};

}  // namespace Kavento::Faceton
