/*
 * Composes the banners, event icons, logo and watermark from painted pictures and simple outlines.
 * Layers are painted from back to front, and the positions follow from the sizes, so changing one
 * constant can shift several parts.
 */
#include "content/painting/artwork.h"

#include <glm/geometric.hpp>

#include "content/drawing/geometry.h"
#include "content/drawing/oklab.h"
#include "content/faceting/picture_builder.h"
#include "content/painting/lettering.h"
#include "content/painting/previews.h"

namespace Kavento::Faceton {
namespace {

constexpr Rgb kWhite = 0xFFFFFF, kBlack = 0x000000, kInk = 0x23263A;

Canvas PaintPanel(Rgb color) {
  const Shape ground{.Outline = {{0, 0}, {kDrawingSide, 0}, {kDrawingSide, kDrawingSide}, {0, kDrawingSide}},
                     .Fill = {{{0, Mix(color, kWhite, 0.05)}, {1, Mix(color, kBlack, 0.14)}}},
                     .Spacing = 290,
                     .Sparkle = 0.5};
  return PaintColored(BuildPicture({.Shapes = {ground}}), kBannerWidth / 2);
}

}  // namespace

Canvas PaintBanner(const PictureFile& picture, Rgb color, double focus) {
  constexpr int kPictureSize = 590;
  Canvas banner(kBannerWidth, kBannerHeight);
  // The picture is 170 rows taller than the banner, so top runs from 0 to -170. A focus of 0.5
  // gives -85 and shows rows 85 to 504; Paste drops the rest.
  const int top = static_cast<int>(focus * (kBannerHeight - kPictureSize));
  banner.Paste(PaintColored(picture, kPictureSize), kBannerWidth - kPictureSize, top);

  Canvas panel = PaintPanel(color);
  // The picture starts at x = 410, and the ragged right edge never comes further left than 418, so
  // the panel leaves no gap. It must be pasted after the picture to cover its edge.
  panel.Crop(std::vector<Point>{{0, 0}, {480, 0}, {440, 60}, {418, 165}, {462, 262}, {424, 345}, {450, 420}, {0, 420}});
  banner.Paste(panel, 0, 0);
  return banner;
}

Canvas PaintEventIcon(const PictureFile& picture) {
  constexpr int kWidth = 138, kHeight = 126;
  constexpr double kRadius = kHeight / 2.0, kRim = 7;
  Canvas inset = PaintColored(picture, kHeight);
  // The radius of 63 less the rim of 7 leaves 56 for the picture, and the white hexagon behind it
  // shows as the rim.
  inset.Crop(Ellipse(Point(kRadius), Point(kRadius - kRim), 6));

  Canvas icon(kWidth, kHeight);
  icon.Fill(Ellipse({kWidth / 2.0, kRadius}, Point(kRadius), 6), Canvas::Ink(kWhite));
  // The offset of 6 moves the inset's centre from 63 to 69, the middle of the icon.
  icon.Paste(inset, (kWidth - kHeight) / 2, 0);
  return icon;
}

Canvas PaintLogo(int side) {
  constexpr std::array<Rgb, 6> kColors = {0xFFC93C, 0xF58A28, 0xE8435C, 0x5B52E5, 0x3F9BE0, 0x2CC5A0};
  const Point center(side / 2.0);
  const std::vector<Point> rim = Ellipse(center, center, 6);
  Canvas logo(side, side);
  for (size_t i = 0; i < rim.size(); ++i) {
    // The triangles share edges, so Inlay is used: their partial coverages add up and leave no
    // faint seams. The modulo closes the ring from the last point to the first.
    logo.Inlay(std::array{center, rim[i], rim[(i + 1) % rim.size()]}, Canvas::Ink(kColors[i]));
  }
  return logo;
}

Canvas PaintWatermark() {
  constexpr int kWidth = 170, kHeight = 66, kMargin = 14, kLogoSide = 32;
  constexpr double kRadius = (kHeight - kMargin) / 2.0 - 2, kTextSize = 22;
  std::vector<Point> pill = Ellipse(Point(kRadius), Point(kRadius), 64);
  // Stretches a circle into a pill: with a radius of 24, points right of the centre move by 170 -
  // 14 - 48 = 108, which makes it 156 wide and 48 high.
  for (Point& corner : pill) corner.x += corner.x > kRadius ? kWidth - kMargin - 2 * kRadius : 0;

  Canvas watermark(kWidth, kHeight);
  watermark.Fill(pill, Canvas::Ink(kWhite, 0.88f));
  // The top is 24 - 16 = 8, which centres the logo on the pill's height.
  watermark.Paste(PaintLogo(kLogoSide), 10, static_cast<int>(kRadius) - kLogoSide / 2);
  Lettering("ExtraBold").Write(watermark, "Faceton", {kLogoSide + 16, kRadius}, kTextSize, Canvas::Ink(kInk), 0);
  return watermark;
}

}  // namespace Kavento::Faceton
