/*
 * A second thread looks ten times per timeout at a flag that the frame loop raises in its input
 * phase, and reports a stall after ten looks in a row find it down.
 */
#include "platform/desktop/phone/watchdog.h"

#include <condition_variable>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace Kavento {

Watchdog::Watchdog(std::chrono::milliseconds timeout, Action<> onStall)
    : _thread([=, this](const std::stop_token& stop) { Watch(stop, timeout, onStall); }) {
  Runtime::Current().On(FramePhase::Input).Subscribe(this, [this] { _hasMoved = true; });
  // The listener reports to services that end before this does.
  Inject<Application>().OnQuit.Subscribe(this, [this] { _thread = {}; });
}

void Watchdog::Watch(const std::stop_token& stop, std::chrono::milliseconds timeout, const Action<>& onStall) {
  constexpr int kLooksPerTimeout = 10;
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any sleep;
  for (int stillLooks = 0; !stop.stop_requested();) {
    // Equality makes it one call per stall: the count climbs on past 10 until a frame sets it back
    // to 0.
    if (stillLooks == kLooksPerTimeout) Log::Catching(onStall);
    // The predicate never holds, so the wait ends by time or by a stop request, which wakes it
    // early.
    sleep.wait_for(lock, stop, timeout / kLooksPerTimeout, [] { return false; });
    stillLooks = _hasMoved.exchange(false) ? 0 : stillLooks + 1;
  }
}

}  // namespace Kavento
