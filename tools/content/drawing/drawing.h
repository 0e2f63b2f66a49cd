#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Kavento::Faceton {

/// A position in a drawing, in thousandths of its side from the top left corner.
using Point = glm::dvec2;
/// An sRGB colour, 0xRRGGBB.
using Rgb = uint32_t;

inline constexpr double kDrawingSide = 1000;

/// How a shape is coloured: one stop is a flat colour, more make a gradient.
struct Paint {
  struct Stop {
    double Offset = 0;
    Rgb Color = 0;
  };

  std::vector<Stop> Stops;
  /// Where offsets 0 and 1 lie, in fractions of the shape's bounding box.
  Point From{0.5, 0};
  Point To{0.5, 1};
  /// The gradient runs in circles around From.
  bool Radial = false;
};

/// One straight-edged plane of a drawing. It may reach beyond the frame.
struct Shape {
  std::vector<Point> Outline;
  Paint Fill;
  /// The length of a facet's side: 75-90 on subjects, 105-125 behind them, 200 for what should stay whole.
  double Spacing = 85;
  /// How far the lightness of facets strays from the paint: 1 as a rule, 0.5 on clouds, 0 on eyes.
  double Sparkle = 1;
  /// In a picture that is coloured area by area, the area that the shape belongs to.
  int Area = 0;
};

/// The source of a picture, read from an SVG file or made by a generator. Later shapes cover earlier ones,
/// and together they cover the frame.
struct Drawing {
  std::vector<Shape> Shapes;
  /// Divides every spacing. The usual spacings give about 310 x Detail x Detail polygons.
  double Detail = 1;
  /// The most colours that the palette may have.
  int Colors = 26;
};

}  // namespace Kavento::Faceton
