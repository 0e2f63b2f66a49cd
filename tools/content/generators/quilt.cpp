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
  for (int i = 0; i < 4; ++i) sketch.Leaf(centre, Polar(centre, radius * 1.25, 45 + 90 * i), radius * 0.6, first);
  sketch.Spot(Disc(centre, radius * 0.22), kCream);
}

}  // namespace

void PaintQuilt(Sketch& sketch) {
  constexpr int kBlocks = 3;
  constexpr double kSide = kDrawingSide / kBlocks;
  constexpr std::array kMotifs = {PaintEightPointedStar, PaintPinwheel, PaintRosette};
  const int firstMotif = sketch.Below(kMotifs.size());
  const int darkBlocks = sketch.Below(2);
  for (int row = 0; row < kBlocks; ++row) {
    for (int column = 0; column < kBlocks; ++column) {
      // The middle, the edges and the corners are three kinds of block, so the quilt is symmetric.
      const int kind = (row != 1) + (column != 1);
      const Point centre = kSide * Point(column + 0.5, row + 0.5);
      const Rgb cloth = kind % 2 == darkBlocks ? Lit(sketch.Colors.Deep, 0.5) : kCream;
      sketch.Backdrop(Rectangle(centre - kSide / 2, centre + kSide / 2), {cloth, Shaded(cloth, 0.4)});
      kMotifs[(firstMotif + kind) % kMotifs.size()](sketch, centre, kSide / 2, sketch.Accent(kind),
                                                    sketch.Accent(kind + 2));
    }
  }
}

}  // namespace Kavento::Faceton
