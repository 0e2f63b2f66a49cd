/*
 * Paints a contact sheet, laid out two pictures to a row. A picture's cell holds the finished
 * painting on the left and the numbered line art on the right, with the caption and a strip of
 * palette colours in a footer below them. Each part is painted on its own canvas and pasted at an
 * offset from the cell's corner, while the caption is written straight onto the sheet.
 */
#include "content/painting/contact_sheet.h"

#include <fmt/format.h>

#include "content/faceting/picture_builder.h"
#include "content/painting/lettering.h"
#include "content/painting/previews.h"

namespace Kavento::Faceton {
namespace {

constexpr int kColumns = 2;
constexpr int kSide = 480, kLoneSide = 960;
constexpr int kGap = 12, kFooter = 40, kCaptionSize = 16;
constexpr Rgb kGround = 0xDEDDEB, kInk = 0x23263A;

// Numbers start at 1 and follow the palette's order, which is also the order of the swatches from
// left to right.
Canvas PaintNumbered(const PictureFile& picture, int side, Lettering& lettering) {
  Canvas canvas = PaintUnstarted(picture, side, Outlines::WithAreas);
  for (int number = 1; const PictureColor& color : picture.Palette) {
    for (const PicturePolygon& polygon : color.Polygons) {
      lettering.Write(canvas, std::to_string(number), ToDrawing(polygon.DigitCenter) * (side / kDrawingSide),
                      polygon.DigitSize / kPictureSide * static_cast<float>(side), Canvas::Ink(kInk, 0.8f));
    }
    ++number;
  }
  return canvas;
}

// The division drops the remainder, so a few columns at the right may stay clear: 7 colours across
// 480 pixels get 68 each and leave 4.
Canvas PaintSwatches(const PictureFile& picture, int width) {
  const int swatchWidth = width / static_cast<int>(picture.Palette.size());
  Canvas canvas(width, kFooter / 2);
  for (int left = 0; const PictureColor& color : picture.Palette) {
    canvas.Paste(Canvas(swatchWidth, canvas.Height(), Canvas::Ink(RgbOf(color))), left, 0);
    left += swatchWidth;
  }
  return canvas;
}

}  // namespace

Canvas PaintContactSheet(std::span<const CaptionedPicture> pictures) {
  const int count = static_cast<int>(pictures.size());
  const int side = count == 1 ? kLoneSide : kSide, columns = std::min(count, kColumns);
  // A cell carries its own right gap and footer, so the sheet adds one gap only at the left and
  // top: three pictures need 12 + 2 * 984 = 1980 by 12 + 2 * 520 = 1052 pixels.
  const int cellWidth = 2 * (side + kGap), cellHeight = side + kFooter;
  Canvas sheet(kGap + columns * cellWidth, kGap + (count + columns - 1) / columns * cellHeight, Canvas::Ink(kGround));
  Lettering lettering("SemiBold");
  for (int index = 0; index < count; ++index) {
    const auto& [caption, picture] = pictures[index];
    const int left = kGap + index % columns * cellWidth, top = kGap + index / columns * cellHeight;
    sheet.Paste(PaintColored(picture, side), left, top);
    sheet.Paste(PaintNumbered(picture, side, lettering), left + side + kGap, top);
    sheet.Paste(PaintSwatches(picture, side), left + side + kGap, top + side + kGap / 2);
    lettering.Write(sheet,
                    fmt::format("{}: {} polygons, {} colours", caption, picture.PolygonCount(), picture.Palette.size()),
                    Point(left, top + side + kCaptionSize), kCaptionSize, Canvas::Ink(kInk), 0);
  }
  return sheet;
}

}  // namespace Kavento::Faceton
