/*
 * Builds a square of jittered triangles with shared corners, from a fixed seed so that each run
 * gets the same grid.
 */
#include "support/facet_grid.h"

#include <random>

namespace Kavento {

FacetGrid::FacetGrid(int cells, float side) {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> jitter(-0.24f, 0.24f);
  // Border steps get no jitter, which keeps the outline straight. With 4 cells and side 8, step 0
  // gives -4 and step 1 gives -2 give or take 0.48.
  const auto place = [&](int step) { return ((step + (step % cells ? jitter(random) : 0)) / cells - 0.5f) * side; };
  // Indices have 16 bits, so `cells` may be 255 at most.
  const auto at = [&](int x, int y) { return static_cast<uint16_t>(y * (cells + 1) + x); };
  for (int y = 0; y <= cells; ++y) {
    for (int x = 0; x <= cells; ++x) {
      Vertices.push_back({place(x), place(y)});
      if (x < cells) Lines.insert(Lines.end(), {at(x, y), at(x + 1, y)});
      if (y < cells) Lines.insert(Lines.end(), {at(x, y), at(x, y + 1)});
      if (x == cells || y == cells) continue;
      Lines.insert(Lines.end(), {at(x, y), at(x + 1, y + 1)});
      Facets.push_back({at(x, y), at(x + 1, y), at(x + 1, y + 1)});
      Facets.push_back({at(x, y), at(x, y + 1), at(x + 1, y + 1)});
    }
  }
}

Color FacetGrid::ColorOf(int facet) { return {facet % 7 / 12.f, facet % 5 / 8.f, 0.3f + facet % 3 / 10.f, 1}; }

Vec2 FacetGrid::CenterOf(int facet) const {
  const auto [a, b, c] = CornersOf(facet);
  return (a + b + c) / 3.f;
}

std::array<Vec2, 3> FacetGrid::CornersOf(int facet) const {
  const auto [a, b, c] = Facets[facet];
  return {Vertices[a], Vertices[b], Vertices[c]};
}

}  // namespace Kavento
