#pragma once

#include <stop_token>

#include "engine/core/routine.h"

/// Waits for routines that do not follow game time. A condition is tested at once, and then in every frame.
namespace Kavento::Faceton::TaskHelper {

using Kavento::WaitUntil;

WaitUntil WaitWhile(std::function<bool()> predicate);
RealSeconds WaitTick();
/// Real time. `co_await` yields false when the wait was cancelled first.
class WaitTime : public Wait {
 public:
  explicit WaitTime(double seconds, std::stop_token cancellation = {});

  bool IsOver() override;
  bool await_resume() const { return !_cancellation.stop_requested(); }

 private:
  double _end;
  std::stop_token _cancellation;
};

}  // namespace Kavento::Faceton::TaskHelper
