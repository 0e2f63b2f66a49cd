/*
 * Measures point sets and closed outlines: bounds, areas, containment and distances. The outline
 * loops start from the last corner, so the closing side is included without repeating a corner,
 * and they need at least one point. With y pointing down, a positive area means clockwise on
 * screen.
 */
#include "content/drawing/geometry.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace Kavento::Faceton {

Box BoundsOf(std::span<const Point> points) {
  Box box{points.front(), points.front()};
  for (const Point& point : points) box = {glm::min(box.Min, point), glm::max(box.Max, point)};
  return box;
}

double SignedArea(std::span<const Point> outline) {
  double sum = 0;
  for (Point from = outline.back(); const Point& to : outline) sum += Cross(std::exchange(from, to), to);
  return sum / 2;
}

double ConvexHullArea(std::vector<Point> points) {
  std::ranges::sort(points, {}, [](Point point) { return std::pair(point.x, point.y); });
  std::vector<Point> hull;
  // One pass builds each half of the hull, the second over the reversed points. `start` keeps it
  // from popping the first half, and the end points that both halves hold add no area.
  for (int half = 0; half < 2; ++half) {
    const size_t start = hull.size();
    for (const Point& point : points) {
      while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
      hull.push_back(point);
    }
    std::ranges::reverse(points);
  }
  return SignedArea(hull);
}

bool Encloses(std::span<const Point> outline, Point point) {
  bool inside = false;
  for (Point from = outline.back(); const Point& to : outline) {
    const bool straddles = (from.y > point.y) != (to.y > point.y);
    // Counts sides crossed by a ray towards greater x; an odd count means inside. The uneven
    // comparison in `straddles` keeps a corner at the ray's height from counting twice where the
    // outline passes through it.
    if (straddles && (Turn(from, to, point) > 0) == (to.y > from.y)) inside = !inside;
    from = to;
  }
  return inside;
}

double DistanceToSegment(Point point, Point from, Point to) {
  const Point along = to - from;
  const double squaredLength = glm::dot(along, along);
  // Clamping picks the nearer end when the foot lies beyond the segment: for (5, 4) and (0, 0)-(2,
  // 0) the share 2.5 becomes 1 and the distance 5. A segment of no length is treated as its start.
  const double share = squaredLength > 0 ? std::clamp(glm::dot(point - from, along) / squaredLength, 0.0, 1.0) : 0;
  return glm::distance(point, from + along * share);
}

double Clearance(std::span<const Point> outline, Point point) {
  double nearest = HUGE_VAL;
  for (Point from = outline.back(); const Point& to : outline) {
    nearest = std::min(nearest, DistanceToSegment(point, std::exchange(from, to), to));
  }
  return Encloses(outline, point) ? nearest : -nearest;
}

std::vector<Point> Ellipse(Point center, Point radii, int sides) {
  std::vector<Point> corners;
  for (int i = 0; i < sides; ++i) {
    const double angle = 2 * std::numbers::pi * i / sides;
    corners.push_back(center + radii * Point(std::sin(angle), -std::cos(angle)));
  }
  return corners;
}

}  // namespace Kavento::Faceton
