/*
 * Paints a sea with two boats, back to front. The sun decides the layout: the peak and the large
 * boat go to the other side, the small boat to the sun's side. Rows of waves are painted after
 * each boat, so that they wash over its hull.
 */
#include <glm/common.hpp>

#include "content/generators/families.h"
#include "content/generators/scenery.h"

namespace Kavento::Faceton {
namespace {

constexpr double kHorizon = 610;

void PaintWaves(Sketch& sketch, double top, Rgb color) {
  constexpr double kLength = 250;
  Outline outline = {{kDrawingSide + kLength, kDrawingSide}, {-kLength, kDrawingSide}};
  // The row starts up to one wave left of the frame and runs past its right edge, so the random
  // shift leaves no gap.
  for (double x = -sketch.Between(0, kLength); x < kDrawingSide + kLength; x += kLength) {
    outline.insert(outline.end(), {{x, top - 28}, {x + kLength * 0.3, top + 12}, {x + kLength * 0.65, top + 14}});
  }
  sketch.Backdrop(outline, {Lit(color, 1.2), Shaded(color, 0.8)});
}

void PaintBoat(Sketch& sketch, Point waterline, double scale, int stripes, Rgb color) {
  const auto placed = [&](const Outline& outline) { return Placed(outline, waterline, scale); };
  sketch.Spot(placed(Rectangle({-12, -650}, {12, -80})), kWood);
  sketch.Spot(placed({{12, -650}, {115, -618}, {12, -585}}), color);
  sketch.Plane(placed({{-12, -570}, {-12, -135}, {-250, -135}, {-160, -350}}), {kCream, Shaded(kCream, 0.7)});
  const auto sailRow = [&](int row) {
    const double down = static_cast<double>(row) / stripes;
    // The edge of the sail bulges: half-way down, x is 12 + 270 * 0.5 * 1.3 = 187.5, where a
    // straight edge would be at 147. At the top it meets the mast, so the first stripe is a
    // triangle.
    return Point(12 + 270 * down * (1.6 - 0.6 * down), glm::mix(-570.0, -135.0, down));
  };
  for (int row = 0; row < stripes; ++row) {
    const Point top = sailRow(row), bottom = sailRow(row + 1);
    const Rgb cloth = row % 2 == 0 ? color : kCream;
    sketch.Plane(placed({{12, top.y}, top, bottom, {12, bottom.y}}), {cloth, Shaded(cloth, 0.7)}, 90);
  }
  sketch.Plane(placed({{-290, -105}, {300, -105}, {215, 40}, {-190, 40}}),
               {Lit(sketch.Colors.Deep), sketch.Colors.Deep});
  // At this height 277 and -262 lie on the sloping ends of the hull, so the band keeps to its
  // outline.
  sketch.Plane(placed({{-290, -105}, {300, -105}, {277, -65}, {-262, -65}}), {Lit(color), color}, 90);
}

}  // namespace

void PaintSeascape(Sketch& sketch) {
  const Mood& mood = sketch.Colors;
  const Point sun = PaintSky(sketch, kHorizon);
  const double away = sun.x < kMiddle ? 1 : -1;
  PaintPeak(sketch, {kMiddle + away * 400, sketch.Between(380, 450)}, kHorizon, mood.Rock, false);
  sketch.Backdrop(Rectangle({0, kHorizon}, {kDrawingSide, kDrawingSide}), {Lit(mood.Water), Shaded(mood.Water, 2)});
  PaintBoat(sketch, {kMiddle - away * 345, 690}, 0.46, 1, sketch.Accent(2));
  PaintWaves(sketch, 715, Lit(mood.Water, 0.6));
  const Point waterline{kMiddle + away * sketch.Between(30, 110), 825};
  const double scale = sketch.Between(1, 1.13);
  PaintBoat(sketch, waterline, scale, 3 + sketch.Below(4), sketch.Accent(0));
  // The large hull reaches down to 865 or more and this row dips no lower than 859, so the keel
  // stays hidden.
  PaintWaves(sketch, 845, mood.Water);
  PaintWaves(sketch, 935, Shaded(mood.Water, 0.8));
}

}  // namespace Kavento::Faceton
