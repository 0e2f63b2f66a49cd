/*
 * Paints a snowy summit between two lower peaks, back to front: a shape covers what was painted
 * before it, so the order of the calls matters. The sky comes first because it returns where the
 * sun stands, and the summit leans away from that side. A lake or a river valley fills the
 * foreground before pines frame it on both sides.
 */
#include "content/drawing/oklab.h"
#include "content/generators/families.h"
#include "content/generators/scenery.h"

namespace Kavento::Faceton {
namespace {

constexpr double kFoot = 660;

void PaintLake(Sketch& sketch, double summitX) {
  const Mood& mood = sketch.Colors;
  sketch.Backdrop(Rectangle({0, kFoot + 55}, {kDrawingSide, kDrawingSide}),
                  {Lit(mood.Water, 1.5), Shaded(mood.Water, 0.5)});
  // Roughly a peak turned upside down below the summit, which makes it look like a reflection.
  sketch.Backdrop(Placed({{-340, 0}, {340, 0}, {150, 130}, {0, 250}, {-130, 150}}, {summitX, kFoot + 55}),
                  {Shaded(mood.Water), mood.Water, Lit(mood.Water, 3)});
  const Outline shore = {{0, 850}, {150, 880}, {330, 1000}, {0, 1000}};
  for (const Outline& side : {shore, Mirrored(shore, kMiddle)})
    sketch.Backdrop(side, {mood.Ground, Shaded(mood.Ground)});
}

void PaintValley(Sketch& sketch) {
  const Mood& mood = sketch.Colors;
  PaintHills(sketch, 810, Shaded(mood.Ground, 0.8));
  const Point source{sketch.Between(440, 560), kFoot + 30};
  const Outline river = {{-15, 0}, {25, 0}, {130, 75}, {60, 150}, {210, 320}, {-90, 320}, {-110, 145}, {30, 70}};
  sketch.Plane(Placed(sketch.Toss() ? river : Mirrored(river), source), {Lit(mood.Water, 2.2), Lit(mood.Water, 0.5)});
}

}  // namespace

void PaintMountains(Sketch& sketch) {
  const Mood& mood = sketch.Colors;
  const Point sun = PaintSky(sketch, kFoot);
  for (const double x : {130, 870}) {
    PaintPeak(sketch, {x + sketch.Between(-70, 70), sketch.Between(270, 440)}, kFoot + 40,
              Mix(mood.Rock, mood.Sky[1], 0.35), sketch.Toss());
  }
  // With the sun 300 to the right of the middle, the summit lies 0 to 210 to the left of it.
  const Point summit{kMiddle + (kMiddle - sun.x) * sketch.Between(0, 0.7), sketch.Between(110, 260)};
  PaintPeak(sketch, summit, kFoot + 40, mood.Rock, true);
  // The peaks end at 700 and the crest of these hills stays between 618 and 682, so no foot shows.
  PaintHills(sketch, kFoot - 10, mood.Ground);
  if (sketch.Toss()) {
    PaintLake(sketch, summit.x);
  } else {
    PaintValley(sketch);
  }
  for (const double side : {-1, 1}) {
    PaintPine(sketch, {kMiddle + side * sketch.Between(385, 440), 950}, sketch.Between(340, 470));
    if (sketch.Toss()) PaintPine(sketch, {kMiddle + side * 290, kDrawingSide}, sketch.Between(220, 280));
  }
}

}  // namespace Kavento::Faceton
