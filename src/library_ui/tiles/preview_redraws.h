#pragma once

#include "engine/core/routine.h"

namespace Kavento::Faceton {

/// Draws again, one after the other, the screenshots of pictures in progress that show less than their saved progress,
/// so that their tiles show what the picture holds, and again whenever a tile finds one damaged. It does not end of
/// itself; a screen of the main scene hosts it.
Routine RedrawPreviewsBehindProgress();

}  // namespace Kavento::Faceton
