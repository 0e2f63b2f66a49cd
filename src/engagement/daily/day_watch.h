#pragma once

#include "engine/core/routine.h"
#include "engine/core/types.h"

namespace Kavento::Faceton {

/// Calls back whenever the local date changes: at midnight, or with the clock or the time zone. It never ends.
Routine CoWatchDay(Action<> onNewDay);

}  // namespace Kavento::Faceton
