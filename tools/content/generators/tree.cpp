/*
 * Paints a tree among hills, back to front, with flowers at its foot. The trunk follows the crown,
 * so that the branches show in front of the leaves. Both are placed from one fork point on the
 * middle axis.
 */
#include "content/generators/families.h"
#include "content/generators/scenery.h"

namespace Kavento::Faceton {
namespace {

constexpr Point kFork{kMiddle, 560};

void PaintCrown(Sketch& sketch) {
  constexpr int kFirstLeaves = 15;
  const Profile profile = sketch.Toss() ? Profile(kPointedLeaf) : Profile(kRoundPetal);
  const Point heart = kFork - Point(0, 70);
  for (int ring = 0; ring < 3; ++ring) {
    // Rings of 15, 12 and 9 leaves, the outermost first, so inner leaves overlap outer ones.
    const int leaves = kFirstLeaves - 3 * ring;
    const double radius = 430 - 105 * ring;
    for (int i = 0; i < leaves; ++i) {
      // Stopping at 112 degrees on either side leaves the bottom open for the trunk; the 15 outer
      // leaves stand 16 degrees apart.
      const double angle = -112 + 224.0 * i / (leaves - 1);
      const Point tip = Polar(heart, radius + sketch.Between(-18, 18), angle);
      sketch.Leaf(Polar(heart, radius - 215, angle), tip, 112, sketch.Accent(ring + sketch.Below(2)), profile);
    }
  }
}

void PaintTrunk(Sketch& sketch) {
  for (const double reach : {-62, -24, 20, 60}) {
    const Point elbow = Polar(kFork, sketch.Between(115, 150), reach);
    sketch.Plane(Stroke(kFork + Point(0, 30), elbow, 54, 34), {kWood, Shaded(kWood)});
    // The upper part leans less, so the branch bends upwards: -62 becomes -37.2 degrees.
    sketch.Plane(Stroke(elbow, Polar(elbow, 105, reach * 0.6), 34, 14), {kWood});
  }
  sketch.Solid(Placed({{0, 0}, {-42, 0}, {-40, 200}, {-65, 310}, {-140, 365}, {0, 350}}, kFork), kMiddle, kWood);
}

}  // namespace

void PaintTree(Sketch& sketch) {
  const Mood& mood = sketch.Colors;
  PaintHalo(sketch);
  PaintHills(sketch, 790, mood.Ground);
  PaintHills(sketch, 880, Shaded(mood.Ground, 0.8));
  PaintCrown(sketch);
  PaintTrunk(sketch);
  for (const double x : {110, 260, 750, 890}) {
    PaintBlossom(sketch, {x, sketch.Between(830, 935)}, 52, sketch.Accent(sketch.Below(3)));
  }
}

}  // namespace Kavento::Faceton
