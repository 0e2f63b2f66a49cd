/*
 * Provides waits that end on a condition, after a short tick, or at a real-time deadline that a
 * stop request can cut short.
 */
#include "toolkit/timers/task_helper.h"

#include "engine/core/clock.h"

namespace Kavento::Faceton::TaskHelper {

constexpr double kTickSeconds = 0.01;

WaitUntil WaitWhile(std::function<bool()> predicate) { return WaitUntil(std::not_fn(std::move(predicate))); }

RealSeconds WaitTick() { return RealSeconds(kTickSeconds); }

// The deadline is fixed here, so time before the `co_await` counts too.
WaitTime::WaitTime(double seconds, std::stop_token cancellation)
    : _end(Time::Realtime() + seconds), _cancellation(std::move(cancellation)) {}

bool WaitTime::IsOver() { return _cancellation.stop_requested() || Time::Realtime() >= _end; }

}  // namespace Kavento::Faceton::TaskHelper
