/*
 * Polls the local date once a second and calls back when it differs from the one last seen.
 */
#include "engagement/daily/day_watch.h"

#include "engine/core/date_time.h"

namespace Kavento::Faceton {

Routine CoWatchDay(Action<> onNewDay) {
  constexpr double kWatchSeconds = 1;
  for (DateTime day = DateTime::Today();;) {
    co_await RealSeconds(kWatchSeconds);
    const DateTime today = DateTime::Today();
    if (std::exchange(day, today) != today) onNewDay();
  }
}

}  // namespace Kavento::Faceton
