/*
 * Checks a drawing once, then answers which shape is on top at a point and what its paint looks
 * like there. The constructor's checks let later calls divide by the detail and read the first and
 * last stop without testing. The bounds share their indices with the shapes, so the drawing's
 * shapes must not change afterwards.
 */
#include "content/faceting/layers.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

namespace Kavento::Faceton {
namespace {

constexpr Box kFrame{{0, 0}, {kDrawingSide, kDrawingSide}};
constexpr double kFinestSpacing = 15;
constexpr int kMostColors = 99;

void RequireRange(const char* name, double value, double low, double high) {
  // Written as a test for being inside, so NaN fails it and throws.
  if (value >= low && value <= high) return;
  throw std::runtime_error(fmt::format("{} is {:g}, outside {:g} to {:g}", name, value, low, high));
}

Oklab ColorAt(const std::vector<Paint::Stop>& stops, double offset) {
  // The strict comparison keeps the divisor below above zero, even when two stops share an offset.
  // Between stops at 0.2 and 0.6, offset 0.3 mixes in 0.1 / 0.4 = 0.25 of the second.
  const auto after = std::ranges::find_if(stops, [&](const Paint::Stop& stop) { return stop.Offset > offset; });
  if (after == stops.begin()) return ToOklab(stops.front().Color);
  if (after == stops.end()) return ToOklab(stops.back().Color);
  const Paint::Stop& before = *std::prev(after);
  return glm::mix(ToOklab(before.Color), ToOklab(after->Color),
                  (offset - before.Offset) / (after->Offset - before.Offset));
}

}  // namespace

Layers::Layers(const Drawing& drawing) : _drawing(drawing) {
  RequireRange("the detail", drawing.Detail, 0.1, 5);
  RequireRange("the number of colours", drawing.Colors, 1, kMostColors);
  for (const Shape& shape : drawing.Shapes) {
    RequireRange("a spacing divided by the detail", shape.Spacing / drawing.Detail, kFinestSpacing, 100 * kDrawingSide);
    if (shape.Outline.size() < 3 || shape.Fill.Stops.empty())
      throw std::runtime_error("a shape lacks corners or a fill");
    _bounds.push_back(BoundsOf(shape.Outline));
  }
}

int Layers::ShapeAt(Point point) const {
  if (!kFrame.Contains(point)) return kNothing;
  // Later shapes lie on top, so the search runs backwards and stops at the first hit.
  for (int shape = static_cast<int>(_bounds.size()) - 1; shape >= 0; --shape) {
    if (_bounds[shape].Contains(point) && Encloses(Shapes()[shape].Outline, point)) return shape;
  }
  return kNothing;
}

Oklab Layers::PaintAt(int shape, Point point, double jitter) const {
  const Paint& paint = Shapes()[shape].Fill;
  const Box& box = _bounds[shape];
  // Gradient ends are fractions of the shape's box. In a box from x = 100 to 300, a point at 150
  // is at 0.25 of a left-to-right gradient.
  const Point from = (point - box.Min) / (box.Max - box.Min) - paint.From;
  const Point along = paint.To - paint.From;
  const double offset =
      paint.Radial ? glm::length(from) / glm::length(along) : glm::dot(from, along) / glm::dot(along, along);
  return ColorAt(paint.Stops, offset + jitter);
}

}  // namespace Kavento::Faceton
