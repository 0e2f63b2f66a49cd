#pragma once

#include "engine/core/routine.h"

namespace Kavento::Faceton {

class RuntimeGameConfig;

/// Deletes, a few in each frame, the oldest cached picture files and the cached previews that are no longer looked at.
Routine CoDeleteUnusedAssets(RuntimeGameConfig& state);

}  // namespace Kavento::Faceton
