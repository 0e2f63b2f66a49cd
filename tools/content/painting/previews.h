#pragma once

#include "coloring/format/picture_file.h"
#include "content/painting/canvas.h"

namespace Kavento::Faceton {

enum class Outlines { Contours, WithAreas };

Rgb RgbOf(const PictureColor& color);

/// The finished picture.
Canvas PaintColored(const PictureFile& picture, int side);
/// The tile of a picture that is not started: its line art, with the dark facets tinted lavender.
Canvas PaintUnstarted(const PictureFile& picture, int side, Outlines outlines = Outlines::Contours);

}  // namespace Kavento::Faceton
