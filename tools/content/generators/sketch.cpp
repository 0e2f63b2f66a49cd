/*
 * Collects the shapes of one picture and holds the dice and the mood that painters draw with. The
 * public paint functions differ in facet spacing and sparkle, and all end in Add, which snaps the
 * corners, builds the gradient and appends the shape. Shapes keep the order of the calls. Finish
 * moves the drawing out, so it has to be the last call.
 */
#include "content/generators/sketch.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

namespace Kavento::Faceton {
namespace {

constexpr double kBackdropSpacing = 115;
constexpr double kSubjectSpacing = 85;
constexpr double kSpotSpacing = 200;
constexpr int kPaletteSize = 28;
/// Corners snap to this grid, so that the last digits of a sine cannot change how a picture is cut.
constexpr double kGrid = 0.125;

}  // namespace

// The dice are declared before the first accent, so they are ready when Below throws them here.
// The mood is held by reference and must outlive the sketch.
Sketch::Sketch(const Mood& mood, uint64_t seed)
    : Colors(mood), _random(seed), _firstAccent(Below(static_cast<int>(mood.Accents.size()))) {}

// With five accents and a start of 3, index 4 gives 7 % 5 = 2. The index must not be negative.
Rgb Sketch::Accent(int index) const { return Colors.Accents[(_firstAccent + index) % Colors.Accents.size()]; }

void Sketch::Backdrop(Outline outline, std::initializer_list<Rgb> colors, double angle) {
  Add(std::move(outline), colors, angle, kBackdropSpacing, 0.8);
}

void Sketch::Plane(Outline outline, std::initializer_list<Rgb> colors, double angle) {
  Add(std::move(outline), colors, angle, kSubjectSpacing, 0.8);
}

void Sketch::Spot(Outline outline, Rgb color) { Add(std::move(outline), {color}, 0, kSpotSpacing, 0); }

void Sketch::Solid(const Outline& leftHalf, double axis, Rgb color) {
  Plane(leftHalf, {Lit(color), color});
  Plane(Mirrored(leftHalf, axis), {Shaded(color, 0.6), Shaded(color, 1.4)});
}

void Sketch::Leaf(Point base, Point tip, double width, Rgb color, Profile profile) {
  const Point along = glm::normalize(tip - base);
  const Point left(along.y, -along.x);
  const double angle = glm::degrees(std::atan2(along.x, -along.y));
  const auto half = [&](double reach) {
    Outline outline;
    for (size_t i = 0; i < profile.size(); ++i) {
      // Needs a profile of at least two entries. Zeros at both ends put the first and last corners
      // on the midrib, where the two halves meet.
      outline.push_back(glm::mix(base, tip, i / (profile.size() - 1.0)) + left * reach * profile[i]);
    }
    return outline;
  };
  Plane(half(width / 2), {color, Lit(color)}, angle);
  Plane(half(-width / 2), {Shaded(color, 1.3), Shaded(color, 0.4)}, angle);
}

Drawing Sketch::Finish() {
  _drawing.Detail = Between(1, 1.3);
  _drawing.Colors = kPaletteSize;
  return std::move(_drawing);
}

void Sketch::Add(Outline outline, std::initializer_list<Rgb> colors, double angle, double spacing, double sparkle) {
  for (Point& point : outline) point = glm::round(point / kGrid) * kGrid;
  // At angle 180 the gradient runs from (0.5, 0) to (0.5, 1).
  Paint paint{.Stops = {}, .From = Polar({0.5, 0.5}, -0.5, angle), .To = Polar({0.5, 0.5}, 0.5, angle)};
  // Three colours get the stops 0, 0.5 and 1; the lower bound keeps a single colour from dividing
  // 0 by 0.
  const double lastStop = std::max(1.0, colors.size() - 1.0);
  for (const Rgb color : colors) paint.Stops.push_back({paint.Stops.size() / lastStop, color});
  _drawing.Shapes.push_back(
      {.Outline = std::move(outline), .Fill = std::move(paint), .Spacing = spacing, .Sparkle = sparkle});
}

}  // namespace Kavento::Faceton
