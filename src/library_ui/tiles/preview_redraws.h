#pragma once

#include "engine/core/routine.h"

namespace Kavento::Faceton {

/// Draws again, one after the other, the screenshots of pictures in progress that show less than their saved progress,
/// so that their tiles show what the picture holds. Hosted by a screen of the main scene.
Routine RedrawPreviewsBehindProgress();

}  // namespace Kavento::Faceton
