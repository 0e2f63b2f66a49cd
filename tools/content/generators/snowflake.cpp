/*
 * Paints a six-armed snowflake on a dark glow by repeating each leaf once per arm, turned around
 * the centre. Side branches go first, so that the arms cover their roots. The star and the hexagon
 * come last and hide the middle, where the leaves crowd together.
 */
#include "content/drawing/oklab.h"
#include "content/generators/families.h"
#include "content/generators/scenery.h"

namespace Kavento::Faceton {
namespace {

constexpr int kArms = 6;

void PaintAroundCentre(Sketch& sketch, Point base, Point tip, double width, Rgb color) {
  static constexpr double kBlade[] = {0, 0.9, 1, 1, 0};
  for (int arm = 0; arm < kArms; ++arm) {
    // The two points are given for the arm that points straight up, relative to the centre.
    const Outline ends = Placed({base, tip}, kCentre, 1, 360.0 * arm / kArms);
    sketch.Leaf(ends[0], ends[1], width, color, kBlade);
  }
}

}  // namespace

void PaintSnowflake(Sketch& sketch) {
  PaintGlow(sketch);
  for (const Point& corner : Rectangle({105, 105}, {895, 895})) PaintSparkle(sketch, corner, sketch.Between(45, 70));
  const Rgb ice = Mix(sketch.Accent(0), kCream, 0.65);
  const double sweep = sketch.Between(45, 62);
  const int branches = 2 + sketch.Below(2);
  for (int i = 0; i < branches; ++i) {
    // Two branches start at -350 and -255, three at about -350, -287 and -223.
    const Point root{0, -350 + i * 190.0 / branches};
    const double length = i == 1 ? sketch.Between(160, 195) : sketch.Between(110, 140);
    for (const double side : {-1, 1}) {
      PaintAroundCentre(sketch, root, Polar(root, length, side * sweep), 56, Lit(sketch.Accent(i % 2), 0.7));
    }
  }
  PaintAroundCentre(sketch, {0, 0}, {0, -480}, 64, ice);
  PaintAroundCentre(sketch, {0, 0}, Polar({0, 0}, sketch.Between(200, 250), 30), 90, sketch.Accent(2));
  sketch.Plane(Star(kCentre, 140, sketch.Between(75, 115), kArms), {kCream, ice}, 150);
  sketch.Plane(RegularPolygon(kCentre, 52, kArms), {sketch.Accent(1)});
}

}  // namespace Kavento::Faceton
