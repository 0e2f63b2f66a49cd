/*
 * Paints a bouquet whose leaves, stems and vase all meet at one neck point, then sets a flower on
 * each head. The order carries the layering: leaves, stems, the vase over their lower ends, and
 * the blooms last. The flower painters share one signature, so that one can be picked at random
 * from an array of function pointers.
 */
#include <cmath>

#include "content/generators/families.h"
#include "content/generators/scenery.h"

namespace Kavento::Faceton {
namespace {

constexpr Point kNeck{kMiddle, 690};

void PaintDaisy(Sketch& sketch, Point centre, double radius, Rgb color) {
  const int petals = 7 + sketch.Below(3);
  for (int i = 0; i < petals; ++i) {
    sketch.Leaf(centre, Polar(centre, radius * 1.1, 360.0 * i / petals), radius * 0.62, color, kRoundPetal);
  }
  sketch.Spot(Disc(centre, radius * 0.3), sketch.Colors.Deep);
}

// The three layers shrink to 1, 0.7 and 0.4 of the radius, lose a point each from 7 to 5, and turn
// by 25 degrees, so that inner points do not line up with outer ones. Each layer is lit a step
// more than the one below.
void PaintPeony(Sketch& sketch, Point centre, double radius, Rgb color) {
  for (int layer = 0; layer < 3; ++layer) {
    const double reach = radius * (1 - 0.3 * layer);
    const Rgb petal = Lit(Shaded(color), layer);
    sketch.Plane(Star(centre, reach, reach * 0.84, 7 - layer, 25 * layer), {Lit(petal, 0.4), Shaded(petal, 0.4)}, 150);
  }
}

void PaintVase(Sketch& sketch, Rgb color) {
  const double lip = sketch.Between(85, 120);
  const double belly = sketch.Between(130, 175);
  sketch.Solid(Placed({{0, -30}, {-lip, -30}, {-70, 35}, {-belly, 115}, {-belly, 185}, {-80, 265}, {0, 270}}, kNeck),
               kMiddle, color);
  // The band ends at heights 125 and 170, within the stretch from 115 to 185 where the vase's side
  // stands at -belly, so it meets the edge for any belly drawn.
  sketch.Solid(Placed({{0, 140}, {-belly, 125}, {-belly, 170}, {0, 185}}, kNeck), kMiddle, sketch.Colors.Accents[2]);
}

}  // namespace

void PaintBouquet(Sketch& sketch) {
  const Mood& mood = sketch.Colors;
  constexpr Rgb kGreen = 0x35A068;
  constexpr Point kHeads[] = {{350, 235}, {630, 210}, {215, 440}, {780, 420}, {370, 550}, {640, 545}, {495, 385}};
  constexpr std::array kFlowers = {PaintDaisy, PaintPeony, PaintBlossom};
  PaintHalo(sketch);
  sketch.Backdrop(Rectangle({0, 860}, {kDrawingSide, kDrawingSide}), {Lit(mood.Deep, 1.5), mood.Deep});
  for (const double angle : {-88, -62, -36, -2, 34, 60, 86}) {
    // Leaves shorten as they lean: about 624 long at -2 degrees but 384 at -88, before the random
    // 25 either way.
    const double length = 630 - 2.8 * std::abs(angle) + sketch.Between(-25, 25);
    sketch.Leaf(Polar(kNeck, 30, angle), Polar(kNeck, length, angle), 135, kGreen);
  }
  for (const Point& head : kHeads) sketch.Plane(Stroke(kNeck, head, 26, 26), {Shaded(kGreen, 1.5)});
  PaintVase(sketch, mood.Water);
  int accent = 0;
  // The central head comes last in the list, so its flower is painted after its neighbours.
  for (const Point& head : kHeads) {
    const auto paint = sketch.OneOf(kFlowers);
    const Point centre = head + Point{sketch.Between(-18, 18), sketch.Between(-18, 18)};
    paint(sketch, centre, sketch.Between(108, 130), sketch.Accent(accent++));
  }
}

}  // namespace Kavento::Faceton
