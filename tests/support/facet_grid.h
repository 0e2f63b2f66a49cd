#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Kavento {

/// A square around the origin, cut into irregular triangles that share their corners: a picture without the art.
struct FacetGrid {
  /// Makes two facets for each of `cells` x `cells` cells.
  FacetGrid(int cells, float side);

  /// Never light: no channel is above a half.
  static Color ColorOf(int facet);
  Vec2 CenterOf(int facet) const;
  std::array<Vec2, 3> CornersOf(int facet) const;
  int Count() const { return static_cast<int>(Facets.size()); }

  static constexpr std::array<uint16_t, 3> kOneTriangle{0, 1, 2};

  std::vector<Vec2> Vertices;
  std::vector<std::array<uint16_t, 3>> Facets;
  std::vector<uint16_t> Lines;  ///< Pairs of indices, each edge once.
};

}  // namespace Kavento
