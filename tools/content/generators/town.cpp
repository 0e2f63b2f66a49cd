/*
 * Paints a row of houses on a quay with their reflections. The water goes before the houses, since
 * each house draws its own ripples on it, and the quay wall comes last. The number of houses sets
 * their width, so the row fills the frame from edge to edge, and heights are counted upwards from
 * the quay.
 */
#include "content/drawing/oklab.h"
#include "content/generators/families.h"
#include "content/generators/scenery.h"

namespace Kavento::Faceton {
namespace {

constexpr double kQuay = 790;
constexpr double kStorey = 105;

/// The left half of a gable one unit wide: pointed, stepped or bell-shaped.
Outline Gable(Sketch& sketch) {
  return sketch.OneOf(std::array<Outline, 3>{
      Outline{{-0.5, 0}, {0, -0.7}, {0, 0}},
      Outline{
          {-0.5, 0}, {-0.5, -0.15}, {-0.33, -0.15}, {-0.33, -0.38}, {-0.16, -0.38}, {-0.16, -0.62}, {0, -0.62}, {0, 0}},
      Outline{{-0.5, 0}, {-0.3, -0.2}, {-0.23, -0.5}, {0, -0.66}, {0, 0}}});
}

/// Ripples that narrow and fade with their distance from the quay.
void PaintReflection(Sketch& sketch, double x, double width, Rgb color) {
  for (int ripple = 0; ripple < 3; ++ripple) {
    const double reach = width * (0.44 - 0.1 * ripple);
    const Outline lens = {{-reach, 0}, {-reach / 2, -18}, {reach / 2, -18},
                          {reach, 0},  {reach / 2, 18},   {-reach / 2, 18}};
    sketch.Plane(Placed(lens, {x + sketch.Between(-10, 10), kQuay + 70 + 52 * ripple}),
                 {Mix(color, Lit(sketch.Colors.Water), 0.15 * ripple)});
  }
}

void PaintHouse(Sketch& sketch, double left, double width, int storeys, Rgb color) {
  // Three storeys put the eaves at 790 - 105 * 3.3 = 443.5; the extra 0.3 leaves some wall above
  // the top windows.
  const Point eaves{left + width / 2, kQuay - kStorey * (storeys + 0.3)};
  const Rgb glass = sketch.Colors.Starry ? sketch.Colors.Sun : kCream;
  sketch.Plane(Rectangle({left, eaves.y}, {left + width, kQuay}), {Lit(color, 0.6), Shaded(color, 0.6)}, 135);
  // The half gable is half a unit wide, so scaling by the house's width takes it from the middle
  // to the left wall, and its mirror image to the right one.
  sketch.Solid(Placed(Gable(sketch), eaves, width), eaves.x, Shaded(color, 1.6));
  sketch.Spot(Disc(eaves - Point(0, width * 0.24), 21), glass);
  const int doorSide = sketch.Toss() ? 1 : -1;
  for (int storey = 0; storey < storeys; ++storey) {
    for (const int side : {-1, 1}) {
      const Point centre{eaves.x + side * width * 0.21, kQuay - kStorey * (storey + 0.65)};
      // The door takes the place of one ground-floor window and reaches down to the quay.
      if (storey == 0 && side == doorSide) {
        sketch.Spot(Rectangle(centre - Point(26, 32), {centre.x + 26, kQuay}), sketch.Colors.Deep);
      } else {
        sketch.Spot(Rectangle(centre - Point(21, 32), centre + Point(21, 32)), glass);
      }
    }
  }
  PaintReflection(sketch, eaves.x, width, color);
}

}  // namespace

void PaintTown(Sketch& sketch) {
  const Mood& mood = sketch.Colors;
  PaintSky(sketch, 620);
  sketch.Backdrop(Rectangle({0, kQuay}, {kDrawingSide, kDrawingSide}), {mood.Water, Shaded(mood.Water, 1.5)});
  const int houses = 4 + sketch.Below(2);
  const double width = kDrawingSide / houses;
  // Steps of two through five accents give 0, 2, 4, 1 and 3, so even five houses all differ. Even
  // houses get 2 or 3 storeys, odd ones 3 or 4.
  for (int i = 0; i < houses; ++i)
    PaintHouse(sketch, i * width, width, 2 + sketch.Below(2) + i % 2, sketch.Accent(2 * i));
  sketch.Plane(Rectangle({0, kQuay}, {kDrawingSide, kQuay + 38}), {Lit(mood.Deep, 1.5), Lit(mood.Deep, 0.5)});
}

}  // namespace Kavento::Faceton
