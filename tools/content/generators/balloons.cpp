/*
 * Paints three balloons over sky, peaks and hills, working from the background forward. Each
 * balloon is described in units of its own radius and placed by PaintBalloon, so one outline
 * serves all sizes. Random values come from the sketch in a fixed sequence, and an added or moved
 * draw changes every later one.
 */
#include <algorithm>

#include "content/drawing/oklab.h"
#include "content/generators/families.h"
#include "content/generators/scenery.h"

namespace Kavento::Faceton {
namespace {

// The envelope lists the right-hand edge from top to bottom at full width. Scaling its x by a
// value from -1 to 1 gives the seam at that place, and two neighbouring seams enclose a gore. With
// five gores, the first runs from -1 to -0.6 and the middle one from -0.2 to 0.2.
void PaintBalloon(Sketch& sketch, Point centre, double radius, int gores, int accent) {
  const Outline envelope = {{0.25, -1}, {0.7, -0.8}, {0.97, -0.38}, {1, 0.1}, {0.75, 0.62}, {0.28, 1.15}};
  const auto placed = [&](const Outline& outline) { return Placed(outline, centre, radius); };
  const Rgb second = sketch.Toss() ? kCream : sketch.Accent(accent + 2);
  for (int gore = 0; gore < gores; ++gore) {
    const double left = 2.0 * gore / gores - 1, right = left + 2.0 / gores;
    Outline outline;
    for (const Point& edge : envelope) outline.emplace_back(edge.x * left, edge.y);
    // The second seam is walked upwards so that the outline closes without crossing itself.
    for (auto edge = envelope.rbegin(); edge != envelope.rend(); ++edge) outline.emplace_back(edge->x * right, edge->y);
    // Only gores whose right seam lies past the middle darken, more so towards the right edge.
    const Rgb cloth = Shaded(gore % 2 == 0 ? sketch.Accent(accent) : second, std::max(0.0, right));
    sketch.Plane(placed(outline), {Lit(cloth, 0.7), Shaded(cloth, 0.5)});
  }
  sketch.Spot(placed({{-0.28, 1.15}, {0.28, 1.15}, {0.17, 1.42}, {-0.17, 1.42}}), sketch.Colors.Deep);
  sketch.Plane(placed({{-0.22, 1.42}, {0.22, 1.42}, {0.17, 1.7}, {-0.17, 1.7}}), {Lit(kWood, 3), Lit(kWood)}, 90);
}

}  // namespace

void PaintBalloons(Sketch& sketch) {
  const Mood& mood = sketch.Colors;
  const Point sun = PaintSky(sketch, 800);
  for (const double x : {180, 520, 850}) {
    PaintPeak(sketch, {x, sketch.Between(630, 720)}, 900, Mix(mood.Rock, mood.Sky[1], 0.25), false);
  }
  PaintHills(sketch, 850, mood.Ground);
  PaintHills(sketch, 935, Shaded(mood.Ground));
  // The largest balloon stands on the side away from the sun, and the 125 one on the sun's side.
  const double away = sun.x < kMiddle ? 1 : -1;
  PaintBalloon(sketch, {kMiddle - away * sketch.Between(280, 340), sketch.Between(500, 580)}, 125, 5, 1);
  PaintBalloon(sketch, {kMiddle + away * 385, sketch.Between(590, 660)}, 90, 3, 3);
  const Point centre{kMiddle + away * sketch.Between(50, 100), sketch.Between(290, 330)};
  const double radius = sketch.Between(215, 245);
  PaintBalloon(sketch, centre, radius, sketch.Toss() ? 5 : 7, 0);
}

}  // namespace Kavento::Faceton
