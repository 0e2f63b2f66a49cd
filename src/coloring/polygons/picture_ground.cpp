/*
 * Draws the two backgrounds of a picture, each as a drawable in its own stratum: the square of
 * paper, and the page that surrounds it out to a far limit.
 */
#include "coloring/polygons/picture_ground.h"

#include "coloring/format/picture_file.h"
#include "coloring/polygons/picture_strata.h"
#include "engine/render/draw_list.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

constexpr float kEdge = kPictureSide / 2;
/// Farther than the widest window sees.
constexpr float kFar = 20 * kPictureSide;

class Paper : public Drawable {
 public:
  void Paint(DrawList& list) override { list.AddBox({Vec2(-kEdge), Vec2(kEdge)}, kPaperColor); }
};

class Margins : public Drawable {
 public:
  void Paint(DrawList& list) override {
    // Each pass adds one strip across the full width and one beside the picture. The second stops
    // at the picture's edges, so the strips don't overlap at the corners.
    for (const float side : {-1.0f, 1.0f}) {
      list.AddBox(Rect::Between({-kFar, side * kEdge}, {kFar, side * kFar}), Theme::kPage);
      list.AddBox(Rect::Between({side * kEdge, -kEdge}, {side * kFar, kEdge}), Theme::kPage);
    }
  }
};

}  // namespace

void AddGround(GameObject& picture) {
  AddStratum<Paper>(picture, "Paper", Stratum::Paper);
  AddStratum<Margins>(picture, "Margins", Stratum::Margins);
}

}  // namespace Kavento::Faceton
