#pragma once

#include "engine/core/routine.h"

namespace Kavento {
class ScrollRect;
}

namespace Kavento::Faceton {

/// Vertical normalised positions.
inline constexpr float kListTop = 1;
inline constexpr float kListEnd = 0;

/// Scrolls a list to its top or its end, in the same time however far that is.
Routine ScrollToEdge(Handle<ScrollRect> list, float edge);

}  // namespace Kavento::Faceton
