#pragma once

#include "engine/core/math.h"

namespace Kavento::Faceton {

/// Where the square tiles of a vertical list lie, measured from the middle of its top edge.
struct ListShape {
  /// Three columns on a tablet. On a phone two, or one swaying tile a row, as the remote configuration says.
  static ListShape ForDevice();

  float RowStep() const { return TileSize + Spacing; }
  Vec2 CenterOf(int index) const;
  float HeightOf(int count) const;

  bool operator==(const ListShape&) const = default;

  int Columns = 1;
  float TileSize = 0;
  float Spacing = 0;
  /// How far the tiles lean, to the right and to the left in turn, from the first row on.
  float Sway = 0;
};

}  // namespace Kavento::Faceton
