/*
 * Draws the gradient as a grid of cells, each cut into two triangles of one flat color. All the
 * unevenness comes from `Noise`, a pure function of the place, so the pattern does not flicker
 * from draw to draw and neighbouring cells agree on the corners they share; otherwise gaps would
 * open between them.
 */
#include "app/overlays/facet_backdrop.h"

#include "engine/render/draw_list.h"

namespace Kavento::Faceton {
namespace {

constexpr float kCornerJitter = 0.3f;
constexpr float kShadeJitter = 0.11f;

/// From -1 to 1, and always the same for the same place.
float Noise(Vec2 place) { return 2 * glm::fract(std::sin(glm::dot(place, Vec2(12.9898f, 78.233f))) * 43758.5f) - 1; }

/// A corner of the grid, as fractions of the rectangle. Those on an edge stay on it.
Vec2 Corner(IVec2 index, IVec2 cells) {
  Vec2 place(index);
  // Index 0 and index `cells.x` both leave no remainder, so corners on the left and right edges
  // keep their x and the rectangle stays filled up to its border.
  if (index.x % cells.x != 0) place.x += kCornerJitter * Noise(index);
  if (index.y % cells.y != 0) place.y += kCornerJitter * Noise(-index);
  return place / Vec2(cells);
}

}  // namespace

void FacetBackdrop::Draw(DrawList& list, const Rect& rect, Color color) const {
  // A width of 1000 with facets of 220 gives round(4.55) = 5 columns. The lower bound of 1 keeps a
  // very small rectangle from dividing by zero in `Corner`.
  const IVec2 cells = glm::max(IVec2(glm::round(rect.Size() / _facetSize)), 1);
  const Vec2 slope = rect.Size() / (rect.Width() + rect.Height());
  std::vector<ColoredPoint> points;
  const auto addFacet = [&](Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 center = (a + b + c) / 3.0f;
    // Before the jitter this is 0 at the top left and 1 at the bottom right, as the parts of
    // `slope` add up to 1.
    const float along = glm::dot(Vec2(center.x, 1 - center.y), slope) + kShadeJitter * Noise(center * 7.0f);
    for (Vec2 corner : {a, b, c}) points.push_back({rect.min + corner * rect.Size(), Lerp(_from, _to, along) * color});
  };

  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      std::array quad = {Corner({column, row}, cells), Corner({column + 1, row}, cells),
                         Corner({column + 1, row + 1}, cells), Corner({column, row + 1}, cells)};
      // Starting from the next corner makes the cut run along the other diagonal.
      if (Noise({row + 0.5f, column}) > 0) std::ranges::rotate(quad, quad.begin() + 1);
      addFacet(quad[0], quad[1], quad[2]);
      addFacet(quad[0], quad[2], quad[3]);
    }
  }
  list.AddTriangles(points);
}

}  // namespace Kavento::Faceton
