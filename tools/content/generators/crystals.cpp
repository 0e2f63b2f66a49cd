/*
 * Paints a cluster of crystals that fans out from a common foot and is closed off by a rock. Each
 * crystal is built upright around its root and then turned by its angle, with y running negative
 * towards the tip. Painting goes from the outermost pair inwards to the tall central crystal, then
 * to two small ones in front, so nearer crystals overlap farther ones.
 */
#include "content/drawing/oklab.h"
#include "content/generators/families.h"
#include "content/generators/scenery.h"

namespace Kavento::Faceton {
namespace {

/// A six-sided prism, of which three faces and the three facets of its point are seen.
void PaintPrism(Sketch& sketch, Point root, double angle, double length, double width, Rgb color) {
  const double half = width / 2;
  // The shoulder is where the faces end and the point begins: a length of 760 and a width of 210
  // put it at -592.
  const double shoulder = -length + width * 0.8;
  const Point apex{sketch.Between(-0.2, 0.2) * half, -length};
  const Point edges[] = {
      {-half, shoulder}, {-half * 0.4, shoulder + 22}, {half * 0.45, shoulder + 22}, {half, shoulder}};
  const Rgb faces[] = {Lit(color, 1.2), color, Shaded(color, 1.5)};
  for (int i = 0; i < 3; ++i) {
    // Neighbouring faces share an edge, and each facet of the point stands on the top side of its
    // face, so no gaps open. The foot narrows to 0.65 of the shoulder's width.
    const Outline side = {edges[i], edges[i + 1], {edges[i + 1].x * 0.65, 0}, {edges[i].x * 0.65, 0}};
    sketch.Plane(Placed(side, root, 1, angle), {Shaded(faces[i]), Lit(faces[i], 0.4)}, angle);
    sketch.Plane(Placed({edges[i], apex, edges[i + 1]}, root, 1, angle), {Lit(faces[i], 1.3)});
  }
}

}  // namespace

void PaintCrystals(Sketch& sketch) {
  PaintGlow(sketch);
  for (const Point& place : {Point(130, 150), Point(870, 130), Point(300, 90), Point(910, 330)}) {
    PaintSparkle(sketch, place, sketch.Between(38, 66));
  }
  const double lean = sketch.Between(-7, 7);
  for (int rank = 3; rank >= 1; --rank) {
    for (const double side : {-1, 1}) {
      // Ranks 3, 2 and 1 lean about 60, 40 and 20 degrees to either side, with base lengths of
      // 415, 530 and 645.
      const double angle = lean + side * (rank * 20 + sketch.Between(-4, 4));
      const double length = 760 - rank * 115 + sketch.Between(-55, 45);
      PaintPrism(sketch, {kMiddle + side * rank * 32, 860}, angle, length, 165 - rank * 12, sketch.Accent(rank % 3));
    }
  }
  PaintPrism(sketch, {kMiddle, 880}, lean, sketch.Between(740, 810), 210, sketch.Accent(0));
  for (const double side : {-1, 1}) {
    PaintPrism(sketch, {kMiddle + side * 50, 920}, side * 28, sketch.Between(260, 350), 120, sketch.Accent(3));
  }
  const Rgb rock = Mix(sketch.Colors.Rock, sketch.Colors.Deep, 0.4);
  // Painted last, because it has to cover the feet of the front crystals, which are rooted at 920,
  // below the rock's upper edge.
  sketch.Solid({{kMiddle, 880}, {400, 860}, {290, 835}, {170, 900}, {110, 1000}, {kMiddle, 1000}}, kMiddle, rock);
}

}  // namespace Kavento::Faceton
