#pragma once

#include "coloring/format/picture_file.h"
#include "content/painting/canvas.h"

namespace Kavento::Faceton {

inline constexpr int kBannerWidth = 1000, kBannerHeight = 420;

/// The picture on the right, and on the left a faceted panel of the colour for the texts. The focus, 0 to 1 from
/// the top, says which band of the picture shows.
Canvas PaintBanner(const PictureFile& picture, Rgb color, double focus);
/// The picture in a white-rimmed hexagon.
Canvas PaintEventIcon(const PictureFile& picture);
Canvas PaintLogo(int side);
Canvas PaintWatermark();

}  // namespace Kavento::Faceton
