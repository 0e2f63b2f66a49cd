#pragma once

#include "coloring/format/picture_file.h"
#include "content/drawing/drawing.h"

namespace Kavento::Faceton {

/// Facets a drawing into a picture: polygons, palette, numbers, line art and areas. The same drawing always gives
/// the same picture. Throws, with the reason, at a drawing that cannot be coloured.
PictureFile BuildPicture(const Drawing& drawing);

/// Between a drawing's units (y down) and a picture's (y up).
glm::vec2 ToPicture(Point point);
Point ToDrawing(glm::vec2 position);

}  // namespace Kavento::Faceton
