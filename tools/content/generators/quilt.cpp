/*
 * Lays out a quilt of 3 by 3 or 4 by 4 cells and paints each block as a square of cloth with a
 * motif on it. The dice are thrown once for the whole quilt, and a block then depends on its kind
 * alone. The motif functions share one signature, so that they can stand in an array and be picked
 * by index.
 */
#include "content/generators/families.h"
#include "content/generators/scenery.h"

namespace Kavento::Faceton {
namespace {

void PaintEightPointedStar(Sketch& sketch, Point centre, double radius, Rgb first, Rgb second) {
  constexpr double kSquareDiamond[] = {0, 1, 0};
  constexpr double kTouchingWidth = 0.4142;  // tan(22.5 degrees): neighbouring diamonds share a side.
  for (int i = 0; i < 8; ++i) {
    sketch.Leaf(centre, Polar(centre, radius, 45 * i), radius * kTouchingWidth, i % 2 == 0 ? first : second,
                kSquareDiamond);
  }
}

void PaintPinwheel(Sketch& sketch, Point centre, double radius, Rgb first, Rgb second) {
  for (int i = 0; i < 4; ++i) {
    sketch.Plane(Placed({{0, 0}, {0, -0.55}, {0.85, -0.85}}, centre, radius, 90 * i), {Lit(first), first});
    sketch.Plane(Placed({{0, 0}, {0.85, -0.85}, {0.55, 0}}, centre, radius, 90 * i), {second, Shaded(second)});
  }
}

void PaintRosette(Sketch& sketch, Point centre, double radius, Rgb first, Rgb second) {
  sketch.Plane(RegularPolygon(centre, radius * 0.95, 4), {second, Shaded(second)});
  // The petals point at the corners of the block: 1.25 at 45 degrees is 0.88 of the radius along
  // each axis, so the tips stay on the cloth.
  for (int i = 0; i < 4; ++i) sketch.Leaf(centre, Polar(centre, radius * 1.25, 45 + 90 * i), radius * 0.6, first);
  sketch.Spot(Disc(centre, radius * 0.22), kCream);
}

}  // namespace

void PaintQuilt(Sketch& sketch) {
  constexpr std::array kMotifs = {PaintEightPointedStar, PaintPinwheel, PaintRosette};
  const int blocks = 3 + sketch.Below(2);
  const double side = kDrawingSide / blocks;
  const int firstMotif = sketch.Below(kMotifs.size());
  const int darkBlocks = sketch.Below(2);
  const double fullness = sketch.Between(0.9, 1);
  const auto paintBlock = [&](Point centre, double radius, int kind) {
    // Kinds 0 and 2 share one cloth and kind 1 gets the other.
    const Rgb cloth = kind % 2 == darkBlocks ? Lit(sketch.Colors.Deep, 0.5) : kCream;
    sketch.Backdrop(Rectangle(centre - radius, centre + radius), {cloth, Shaded(cloth, 0.4)});
    const auto paintMotif = kMotifs[(firstMotif + kind) % kMotifs.size()];
    paintMotif(sketch, centre, radius * fullness, sketch.Accent(kind), sketch.Accent(kind + 2));
  };
  // The middle, the edges and the corners are three kinds of block, so the quilt is symmetric.
  const auto isOuter = [&](int index) { return index == 0 || index == blocks - 1; };
  for (int row = 0; row < blocks; ++row) {
    for (int column = 0; column < blocks; ++column) {
      const int kind = isOuter(row) + isOuter(column);
      if (kind > 0) paintBlock(side * Point(column + 0.5, row + 0.5), side / 2, kind);
    }
  }
  // With 3 blocks this half-width is a sixth of the drawing, one cell; with 4 it is a quarter, so
  // one large block covers the four inner cells skipped above.
  paintBlock(kCentre, kMiddle - side, 0);
}

}  // namespace Kavento::Faceton
