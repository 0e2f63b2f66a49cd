#pragma once

#include <utility>

#include "content/faceting/layers.h"

namespace Kavento::Faceton {

/// A straight line between two numbered points.
using Link = std::pair<int, int>;

/// The lines along which one visible shape meets another or the frame. They meet only at their ends.
struct Contours {
  /// The frame's corners come first.
  std::vector<Point> Points;
  std::vector<Link> Lines;
};

/// Finds the contours and sets points along them, as closely as the finer side's spacing asks.
Contours TraceContours(const Layers& layers);

}  // namespace Kavento::Faceton
