/*
 * Paints a mandala from the rim inwards: corner stars, four rings of petals, and a centre. All
 * rings have the same number of petals, and the colours step through the accents by one common
 * stride, which ties the corners to the rings.
 */
#include <numbers>

#include "content/generators/families.h"
#include "content/generators/scenery.h"

namespace Kavento::Faceton {
namespace {

void PaintPetalRing(Sketch& sketch, double radius, int petals, double turn, Rgb color, Rgb inlay) {
  const Profile profile = sketch.OneOf(std::array<Profile, 3>{kPointedLeaf, kRoundPetal, kKite});
  // Petals fill 0.74 of the ring's circumference: 8 petals at radius 490 are about 285 wide, while
  // 12 at radius 175 are about 68 and too narrow for an inlay.
  const double width = 2 * std::numbers::pi * radius * 0.74 / petals;
  const bool inlaid = width > 110;
  // Tossed even when there is no inlay, so the width does not shift the random values that follow.
  const bool beaded = sketch.Toss();
  for (int i = 0; i < petals; ++i) {
    const double angle = 360.0 * (i + turn) / petals;
    const auto at = [&](double share) { return Polar(kCentre, radius * share, angle); };
    sketch.Leaf(at(0.3), at(1), width, color, profile);
    if (!inlaid) continue;
    sketch.Spot(beaded ? Disc(at(0.79), width * 0.17)
                       : Placed({{0, -1}, {0.55, 0}, {0, 1}, {-0.55, 0}}, at(0.77), width * 0.32, angle),
                inlay);
  }
}

}  // namespace

void PaintMandala(Sketch& sketch) {
  PaintGlow(sketch);
  const int petals = sketch.OneOf(std::array{8, 10, 12});
  const int stride = 1 + sketch.Below(2);
  for (const Point& corner : Rectangle({0, 0}, {kDrawingSide, kDrawingSide})) {
    sketch.Plane(Star(corner, 190, 120, 12), {sketch.Accent(stride), Shaded(sketch.Accent(stride))});
    sketch.Plane(Disc(corner, 80), {sketch.Accent(3 * stride)});
  }
  const double radii[] = {490, sketch.Between(395, 425), sketch.Between(285, 315), sketch.Between(175, 200)};
  for (int ring = 0; ring < std::ssize(radii); ++ring) {
    const Rgb color = sketch.Accent(ring * stride);
    // The two inner rings get a dark plate first, which separates them from the larger petals
    // beneath.
    if (ring >= 2) sketch.Plane(RegularPolygon(kCentre, radii[ring] * 0.92, 2 * petals), {sketch.Colors.Deep});
    // A turn of half a petal more for each ring sets its petals opposite the gaps of the ring
    // before.
    PaintPetalRing(sketch, radii[ring], petals, ring * 0.5, color, ring % 2 == 0 ? kCream : sketch.Colors.Deep);
  }
  sketch.Plane(RegularPolygon(kCentre, 82, petals), {kCream, sketch.Colors.Sun});
  sketch.Spot(RegularPolygon(kCentre, 42, petals), sketch.Accent(0));
}

}  // namespace Kavento::Faceton
