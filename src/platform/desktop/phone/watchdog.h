#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/object.h"
#include "engine/core/types.h"

namespace Kavento {

/// Calls `onStall`, on a thread of its own, once each time the frame loop stands still for `timeout` of real time.
/// Owned by the Java bridge.
class Watchdog : public Object {
 public:
  Watchdog(std::chrono::milliseconds timeout, Action<> onStall);

 private:
  void Watch(const std::stop_token& stop, std::chrono::milliseconds timeout, const Action<>& onStall);

  std::atomic<bool> _hasMoved = false;
  std::jthread _thread;
};

}  // namespace Kavento
