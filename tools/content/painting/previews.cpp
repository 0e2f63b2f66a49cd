#include "content/painting/previews.h"

#include <glm/common.hpp>

#include "content/drawing/oklab.h"
#include "content/faceting/picture_builder.h"

namespace Kavento::Faceton {
namespace {

constexpr Rgb kPaper = 0xFFFFFF, kTint = 0xD2CFEA, kLineColor = 0x565B73;
/// So few levels of tint and line that a preview fits a PNG palette, which makes it a third of the size.
constexpr float kTintLevels = 11, kLineLevels = 15;
constexpr double kUntintedLightness = 0.9, kFullyTintedLightness = 0.3;
constexpr double kThinnestLine = 0.6;
/// On a tile the lines are finer than on the colouring screen.
constexpr double kTileLineShare = 0.85;

Point ToPixels(glm::vec2 position, int side) { return ToDrawing(position) * (side / kDrawingSide); }

template <class InkOf>
Canvas PaintPolygons(const PictureFile& picture, int side, const InkOf& inkOf) {
  Canvas canvas(side, side);
  std::vector<Point> outline;
  for (const PictureColor& color : picture.Palette) {
    const Canvas::Pixel ink = inkOf(RgbOf(color));
    for (const PicturePolygon& polygon : color.Polygons) {
      outline.clear();
      for (const glm::vec2& vertex : polygon.Vertices) outline.push_back(ToPixels(vertex, side));
      canvas.Inlay(outline, ink);
    }
  }
  return canvas;
}

float Quantise(float value, float levels) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): channels are never negative.
  return static_cast<float>(static_cast<int>(value * levels + 0.5f)) / levels;
}

}  // namespace

Rgb RgbOf(const PictureColor& color) { return color.Rgba[0] << 16 | color.Rgba[1] << 8 | color.Rgba[2]; }

Canvas PaintColored(const PictureFile& picture, int side) {
  return PaintPolygons(picture, side, [](Rgb color) { return Canvas::Ink(color); });
}

Canvas PaintUnstarted(const PictureFile& picture, int side, Outlines outlines) {
  // Red gathers the tint and green the lines; they become colours at the end.
  Canvas canvas = PaintPolygons(picture, side, [](Rgb color) {
    const double darkness = (kUntintedLightness - ToOklab(color).x) / (kUntintedLightness - kFullyTintedLightness);
    return Canvas::Pixel(Quantise(static_cast<float>(std::clamp(darkness, 0.0, 1.0)), kTintLevels), 0, 0, 1);
  });
  for (const PictureShape& shape : picture.Shapes) {
    if (shape.IsArea() && outlines != Outlines::WithAreas) continue;
    const double width = std::max(kThinnestLine, kTileLineShare * shape.LineWidth / kPictureSide * side);
    for (size_t i = 0; i < shape.Lines.size(); i += 2) {
      canvas.Stroke(ToPixels(shape.Vertices[shape.Lines[i]], side), ToPixels(shape.Vertices[shape.Lines[i + 1]], side),
                    width, Canvas::Pixel(0, 1, 0, 1) * shape.Opacity);
    }
  }
  const Canvas::Pixel paper = Canvas::Ink(kPaper), tint = Canvas::Ink(kTint), line = Canvas::Ink(kLineColor);
  for (Canvas::Pixel& pixel : canvas.Pixels()) {
    pixel = glm::mix(glm::mix(paper, tint, Quantise(pixel.r, kTintLevels)), line, Quantise(pixel.g, kLineLevels));
  }
  return canvas;
}

}  // namespace Kavento::Faceton
