/*
 * Paints a butterfly whose left and right wings match exactly, over a halo with a blossom in each
 * corner. Rim makes a random wing edge as a fan of points around the root, and PaintWings fills it
 * and its mirror image from the same points. Lower wings come first, then the upper ones, then the
 * feelers and the body, which covers the place where the wings meet.
 */
#include <glm/common.hpp>

#include "content/generators/families.h"
#include "content/generators/scenery.h"

namespace Kavento::Faceton {
namespace {

/// Paints a left wing and its twin: a dark membrane, and one cell and one bead for each stretch of the rim.
void PaintWings(Sketch& sketch, Point root, const Outline& rim, Rgb inner, Rgb outer) {
  // In a starry mood the deep colour is almost the night sky's, 0x151740 against 0x12153E, so the
  // membrane takes a lit wing colour instead.
  const Rgb membrane = sketch.Colors.Starry ? Lit(inner, 2) : sketch.Colors.Deep;
  // Both shares are drawn before the loop over the twins; drawing them inside would make the wings
  // differ.
  const double cellLength = sketch.Between(0.72, 0.8);
  const double split = sketch.Between(0.45, 0.56);
  for (const bool mirrored : {false, true}) {
    const auto sided = [&](const Outline& outline) { return mirrored ? Mirrored(outline, kMiddle) : outline; };
    Outline wing = rim;
    wing.push_back(root);
    sketch.Plane(sided(wing), {Lit(membrane, 0.6), membrane});
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
      // Addresses a point within a wedge of the wing: across runs along the rim stretch from 0 to
      // 1, out runs from the root at 0 to the rim at 1.
      const auto at = [&](double across, double out) {
        return glm::mix(root, glm::mix(rim[i], rim[i + 1], across), out);
      };
      const Rgb cell = i % 2 == 0 ? inner : Shaded(inner, 0.9);
      sketch.Plane(sided({root, at(0, split), at(0.5, split + 0.06), at(1, split)}), {Lit(cell), cell});
      // The outer cell reuses the inner cell's three far points, so the two meet without a gap.
      // Its outer end is narrower and stops near 0.8, which leaves dark veins at the sides and a
      // margin for the bead at 0.91.
      sketch.Plane(sided({at(0, split), at(0.16, cellLength - 0.03), at(0.5, cellLength + 0.03),
                          at(0.84, cellLength - 0.03), at(1, split), at(0.5, split + 0.06)}),
                   {Lit(outer), outer});
      sketch.Spot(sided(RegularPolygon(at(0.5, 0.91), 17, 6)), sketch.Colors.Starry ? sketch.Colors.Deep : kCream);
    }
  }
}

Outline Rim(Sketch& sketch, Point root, double fromAngle, double toAngle, const std::array<double, 5>& reaches) {
  Outline rim;
  for (size_t i = 0; i < reaches.size(); ++i) {
    // The five points are spread evenly, both ends included: -98 to -172 gives -98, -116.5, -135,
    // -153.5 and -172. The 1.0 forces a floating-point division.
    const double angle = glm::mix(fromAngle, toAngle, i / (reaches.size() - 1.0));
    rim.push_back(Polar(root, reaches[i] * sketch.Between(0.92, 1.05), angle));
  }
  return rim;
}

}  // namespace

void PaintButterfly(Sketch& sketch) {
  constexpr Point kRoot{kMiddle, 500};
  PaintHalo(sketch);
  for (const Point& corner : Rectangle({75, 75}, {925, 925})) PaintBlossom(sketch, corner, 68, sketch.Accent(3));
  const double tail = sketch.Between(390, 470);
  PaintWings(sketch, kRoot, Rim(sketch, kRoot, -98, -172, {330, 400, tail, 390, 260}), sketch.Accent(2),
             sketch.Accent(1));
  PaintWings(sketch, kRoot, Rim(sketch, kRoot, -26, -96, {300, 490, 520, 440, 350}), sketch.Accent(0),
             sketch.Accent(1));
  const Rgb body = Lit(sketch.Colors.Deep, sketch.Colors.Starry ? 4 : 1.5);
  for (const double side : {-1, 1}) {
    const Point tip{kMiddle + side * 70, 170};
    sketch.Spot(Stroke({kMiddle, 370}, tip, 22, 20), body);
    sketch.Spot(Disc(tip, 24), body);
  }
  sketch.Leaf({kMiddle, 350}, {kMiddle, 780}, 84, body);
  sketch.Plane(Disc({kMiddle, 375}, 44), {Lit(body), body});
}

}  // namespace Kavento::Faceton
