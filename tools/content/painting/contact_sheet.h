#pragma once

#include "coloring/format/picture_file.h"
#include "content/painting/canvas.h"

namespace Kavento::Faceton {

struct CaptionedPicture {
  std::string Caption;
  PictureFile Picture;
};

/// Each picture coloured and uncoloured, with its numbers, palette and counts.
Canvas PaintContactSheet(std::span<const CaptionedPicture> pictures);

}  // namespace Kavento::Faceton
