#pragma once

#include "coloring/format/picture_file.h"

namespace Kavento::Faceton {

/// Expects all that makes a picture fit to colour: polygons that tile the frame, a legible number inside each,
/// colours that can be told apart, and areas that hold each polygon once.
void ExpectColorable(const PictureFile& picture);

}  // namespace Kavento::Faceton
