/*
 * Paints the pieces that several pictures share, from whole grounds and skies down to single trees
 * and flowers. Each function adds shapes on top of those already in the sketch, so the ones that
 * fill the frame have to run first. Places and sizes come partly from the sketch's dice; its mood
 * decides between a dark and a pale ground and between stars and clouds.
 */
#include "content/generators/scenery.h"

#include <cmath>

#include "content/drawing/oklab.h"

namespace Kavento::Faceton {
namespace {

Outline Frame() { return Rectangle({0, 0}, {kDrawingSide, kDrawingSide}); }

void PaintCloud(Sketch& sketch, Point centre) {
  const Outline puff = {{-130, 30}, {-112, -6}, {-70, -16}, {-48, -52}, {0, -66},
                        {44, -48},  {62, -18},  {104, -12}, {132, 30}};
  const Rgb tint = sketch.Colors.Sky[1];
  sketch.Backdrop(Placed(puff, centre, sketch.Between(0.8, 1.15)), {Mix(tint, kCream, 0.9), Mix(tint, kCream, 0.6)});
}

}  // namespace

void PaintGlow(Sketch& sketch) {
  const Rgb deep = sketch.Colors.Deep;
  sketch.Backdrop(Frame(), {Lit(deep, 0.5), Shaded(deep, 0.3)}, 150);
  sketch.Backdrop(Disc(kCentre, 440), {Lit(deep, 1.8), Lit(deep, 0.9)}, 150);
}

void PaintHalo(Sketch& sketch) {
  const Mood& mood = sketch.Colors;
  if (mood.Starry) return PaintGlow(sketch);
  sketch.Backdrop(Frame(), {Lit(mood.Sky[1], 0.4), Mix(mood.Sky[1], mood.Sky[0], 0.6)});
  sketch.Backdrop(Disc(kCentre, 430), {kCream, Mix(kCream, mood.Sun, 0.55)}, 150);
}

Point PaintSky(Sketch& sketch, double horizon) {
  const Mood& mood = sketch.Colors;
  // Also fills what lies below the horizon, in the colour that the gradient above ends with.
  sketch.Backdrop(Frame(), {mood.Sky[2]});
  sketch.Backdrop(Rectangle({0, 0}, {kDrawingSide, horizon}), {mood.Sky[0], mood.Sky[1], mood.Sky[2]});
  const double side = sketch.Toss() ? 1 : -1;
  const Point sun{kMiddle + side * sketch.Between(200, 320), sketch.Between(170, 260)};
  sketch.Plane(Disc(sun, sketch.Between(85, 125)), {Lit(mood.Sun), Shaded(mood.Sun, 0.4)}, 150);
  if (mood.Starry) {
    // Offsets from the middle, counted away from the sun: with the sun on the right, 400 puts a
    // star 400 to the left. The one at -420 is on the sun's own side.
    for (const Point& star : {Point(400, 90), Point(230, 190), Point(50, 80), Point(410, 300), Point(-420, 60)}) {
      PaintSparkle(sketch, {kMiddle - side * star.x, star.y}, sketch.Between(34, 44));
    }
  } else {
    PaintCloud(sketch, {kMiddle - side * sketch.Between(200, 350), sketch.Between(110, 210)});
    PaintCloud(sketch, sun + Point(side * 110, 105));
  }
  return sun;
}

void PaintSparkle(Sketch& sketch, Point centre, double radius) {
  sketch.Spot(Star(centre, radius, radius * 0.44, 4), sketch.Colors.Sun);
}

void PaintHills(Sketch& sketch, double top, Rgb color) {
  constexpr int kSteps = 7;
  const double phase = sketch.Between(0, 6);
  const double pace = sketch.Between(0.7, 1.1);
  // The bottom corners come first, from right to left, so that the crest, added from left to
  // right, closes the outline without crossing itself.
  Outline outline = {{kDrawingSide, kDrawingSide}, {0, kDrawingSide}};
  for (int i = 0; i <= kSteps; ++i)
    outline.emplace_back(kDrawingSide * i / kSteps, top + 32 * std::sin(phase + pace * i));
  sketch.Backdrop(outline, {Lit(color, 0.6), Shaded(color)});
}

void PaintPeak(Sketch& sketch, Point summit, double foot, Rgb color, bool snowy) {
  const double height = foot - summit.y;
  const double spread = sketch.Between(0.8, 1);
  // Turns shares into points: y is a share of the height, x a share of height times spread. With
  // the summit at y 200 and the foot at 700, a share of 0.36 is 180 lower, at 380.
  const auto at = [&](double x, double y) { return summit + height * Point(x * spread, y); };
  const double ridge = sketch.Between(-0.1, 0.08);
  // Both rock faces and both snow faces use this corner, so the lit and the shaded side meet
  // without a gap.
  const Point snowLine = at(ridge, 0.36);
  sketch.Plane({summit, at(-0.36, 0.4), at(-0.55, 0.52), at(-1, 1), at(0.15, 1), at(ridge + 0.12, 0.6), snowLine},
               {Lit(color, 1.3), color});
  sketch.Plane({summit, snowLine, at(ridge + 0.12, 0.6), at(0.15, 1), at(1, 1), at(0.6, 0.66), at(0.38, 0.36)},
               {Shaded(color, 0.6), Shaded(color, 1.5)});
  if (!snowy) return;
  sketch.Plane({summit, at(-0.36, 0.4), at(-0.21, 0.34), at(-0.17, 0.47), snowLine}, {kCream});
  sketch.Plane({summit, snowLine, at(0.16, 0.45), at(0.2, 0.31), at(0.38, 0.36)}, {Mix(kCream, color, 0.35)});
}

void PaintPine(Sketch& sketch, Point foot, double height) {
  // One unit high with its foot at the origin, so the height serves as the scale. The first and
  // last corners lie on the axis where the mirrored half joins.
  const Outline half = {{0, -1}, {-0.16, -0.62}, {-0.09, -0.62}, {-0.23, -0.32}, {-0.14, -0.32}, {-0.29, 0}, {0, 0}};
  sketch.Solid(Placed(half, foot, height), foot.x, sketch.Colors.Foliage);
}

void PaintBlossom(Sketch& sketch, Point centre, double radius, Rgb color) {
  constexpr int kPetals = 5;
  const double turn = sketch.Between(0, 72);
  Outline outline;
  for (int i = 0; i < kPetals; ++i) {
    // Petals stand 72 degrees apart, so the notch at angle - 36 lies half-way between two of them.
    // All five form one outline of 20 corners.
    const double angle = turn + 360.0 * i / kPetals;
    outline.insert(outline.end(), {Polar(centre, radius * 0.6, angle - 36), Polar(centre, radius * 0.95, angle - 21),
                                   Polar(centre, radius * 1.05, angle), Polar(centre, radius * 0.95, angle + 21)});
  }
  sketch.Plane(outline, {Lit(color), Shaded(color, 0.5)}, 150);
  sketch.Spot(Disc(centre, radius * 0.3), kCream);
}

}  // namespace Kavento::Faceton
