#pragma once

#include <algorithm>

#include "engine/core/routine.h"

namespace Kavento::Faceton {

/// Routines that run side by side for the routine that owns the group, and stop with it.
class RoutineGroup {
 public:
  void Start(Routine routine) { _started.push_back(_host.Start(std::move(routine))); }

  WaitUntil AllEnded() const {
    return WaitUntil([this] { return std::ranges::none_of(_started, &RoutineHandle::IsRunning); });
  }

 private:
  RoutineHost _host;
  std::vector<RoutineHandle> _started;
};

/// Runs routines side by side, and ends with the last of them. What one throws is logged.
template <std::same_as<Routine>... Routines>
Routine Together(Routines... routines) {
  RoutineGroup group;
  (group.Start(std::move(routines)), ...);
  co_await group.AllEnded();
}

}  // namespace Kavento::Faceton
