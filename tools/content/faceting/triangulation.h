#pragma once

#include <array>
#include <span>

#include "content/faceting/contours.h"

namespace Kavento::Faceton {

/// Three point numbers, turning the positive way.
using Triangle = std::array<int, 3>;

/// The Delaunay triangles of a square, bent so that the given lines are among their edges. The square's corners come
/// first among the points, and all lie on the picture's grid, which keeps every test exact.
std::vector<Triangle> Triangulate(std::span<const Point> points, std::span<const Link> lines);

/// Cuts a simple outline of positive area into triangles between its own corners.
std::vector<Triangle> TriangulateOutline(std::span<const Point> outline);

}  // namespace Kavento::Faceton
