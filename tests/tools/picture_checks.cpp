/*
 * Checks a finished picture for everything a player needs in order to colour it. ExpectColorable
 * first proves that the triangles cover the frame exactly once, then goes through the palette
 * comparing colours, number sizes and areas. The tiling is checked in whole grid steps, so that
 * edges can be matched exactly, while the checks on numbers and areas use the coordinates as they
 * are.
 */
#include "picture_checks.h"

#include <gtest/gtest.h>

#include "content/faceting/palette.h"
#include "content/faceting/picture_builder.h"
#include "content/painting/previews.h"

namespace Kavento::Faceton {
namespace {

constexpr double kUnit = kPictureSide / kDrawingSide;
constexpr double kSmallestDigit = 4;

using GridPoint = std::pair<long, long>;

// Rounding to whole steps makes corners equal when they mean the same point, which the edge map
// below depends on.
GridPoint OnGrid(glm::vec2 position) {
  return {std::lround(position.x / kPictureSide * kPictureSteps),
          std::lround(position.y / kPictureSide * kPictureSteps)};
}

/// Triangles that all turn one way, and whose edges cancel except along the frame, cover each point equally often;
/// by their area, once.
void ExpectTiling(const PictureFile& picture) {
  std::map<std::pair<GridPoint, GridPoint>, int> edges;
  long doubleArea = 0;
  for (const PictureColor& color : picture.Palette) {
    for (const PicturePolygon& polygon : color.Polygons) {
      for (size_t i = 0; i < polygon.Triangles.size(); ++i) {
        const GridPoint from = OnGrid(polygon.Vertices[polygon.Triangles[i]]);
        // The index arithmetic stays within one triangle: for i = 5 the next corner is 5 - 2 + 0 =
        // 3, its first.
        const GridPoint to = OnGrid(polygon.Vertices[polygon.Triangles[i - i % 3 + (i + 1) % 3]]);
        const GridPoint apex = OnGrid(polygon.Vertices[polygon.Triangles[i - i % 3 + (i + 2) % 3]]);
        // The cross product must be above zero, so a triangle that turns the other way or has no
        // area fails here.
        ASSERT_GT((to.first - from.first) * (apex.second - from.second),
                  (to.second - from.second) * (apex.first - from.first));
        // Both directions of an edge share one key and count +1 and -1, so two neighbours that
        // meet along it leave 0.
        edges[std::minmax(from, to)] += from < to ? 1 : -1;
        // Adding up the cross products of the edges gives twice the enclosed area, which keeps the
        // sum in whole numbers.
        doubleArea += from.first * to.second - from.second * to.first;
      }
    }
  }
  // An edge lies on the frame when both ends have the same coordinate and that is half the side,
  // on either side of the centre.
  const auto isFrame = [](long a, long b) { return a == b && std::abs(a) == kPictureSteps / 2; };
  for (const auto& [edge, balance] : edges) {
    const auto& [from, to] = edge;
    ASSERT_TRUE(balance == 0 || isFrame(from.first, to.first) || isFrame(from.second, to.second));
  }
  EXPECT_EQ(doubleArea, 2L * kPictureSteps * kPictureSteps);
}

bool Covers(const PictureShape& shape, Point point) {
  for (size_t i = 0; i < shape.Triangles.size(); i += 3) {
    const auto corner = [&](size_t offset) { return Point(shape.Vertices[shape.Triangles[i + offset]]); };
    if (Encloses(std::array{corner(0), corner(1), corner(2)}, point)) return true;
  }
  return false;
}

void ExpectNumberFits(const PicturePolygon& polygon, size_t number) {
  constexpr double kDigitWidth = 0.62, kDigitHeight = 0.72;
  const std::vector<Point> outline(polygon.Vertices.begin(), polygon.Vertices.end());
  // Half the diagonal of the number's box, so the number fits whichever way the outline runs. A
  // two-digit number of size 10 is 12.4 by 7.2 and needs about 7.2 of clearance.
  const double reach = polygon.DigitSize * std::hypot(kDigitWidth * (number < 10 ? 1 : 2), kDigitHeight) / 2;
  EXPECT_GE(Clearance(outline, polygon.DigitCenter), reach);
  EXPECT_GE(polygon.DigitSize / kUnit, kSmallestDigit);
}

}  // namespace

void ExpectColorable(const PictureFile& picture) {
  ExpectTiling(picture);
  for (size_t index = 0; index < picture.Palette.size(); ++index) {
    const PictureColor& color = picture.Palette[index];
    EXPECT_FALSE(color.Polygons.empty());
    // Looking only at the colours before this one compares each pair once and never a colour with
    // itself.
    for (const PictureColor& other : std::span(picture.Palette).first(index)) {
      EXPECT_GE(ColorDifference(ToOklab(RgbOf(color)), ToOklab(RgbOf(other))), kLeastColorDifference);
    }
    for (const PicturePolygon& polygon : color.Polygons) {
      // Numbers shown to the player start at 1, palette indices at 0.
      ExpectNumberFits(polygon, index + 1);
      const auto holdsIt = [&](const PictureShape& shape) { return Covers(shape, polygon.DigitCenter); };
      // With areas, exactly one must hold the polygon's number; a picture without areas must have
      // none that does.
      EXPECT_EQ(std::ranges::count_if(picture.Shapes, holdsIt), picture.HasAreas() ? 1 : 0);
    }
  }
}

}  // namespace Kavento::Faceton
