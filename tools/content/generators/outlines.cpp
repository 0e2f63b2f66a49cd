/*
 * Builds polygons as plain lists of corners. The regular polygons, the stars and the turning of
 * placed outlines all take their directions from Polar, so they agree on what an angle means.
 * Outlines to be placed or mirrored come in by value, so the caller's own list stays as it was.
 */
#include "content/generators/outlines.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Kavento::Faceton {

// Since y grows downwards the cosine is negated: angle 0 gives (0, -radius) and 90 gives (radius,
// 0).
Point Polar(Point centre, double radius, double angle) {
  return centre + radius * Point(std::sin(glm::radians(angle)), -std::cos(glm::radians(angle)));
}

Outline Rectangle(Point topLeft, Point bottomRight) {
  return {topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}};
}

Outline RegularPolygon(Point centre, double radius, int sides, double angle) {
  Outline outline;
  for (int i = 0; i < sides; ++i) outline.push_back(Polar(centre, radius, angle + 360.0 * i / sides));
  return outline;
}

Outline Disc(Point centre, double radius) {
  return RegularPolygon(centre, radius, radius < 50 ? 8 : radius < 140 ? 12 : 18);
}

Outline Star(Point centre, double outerRadius, double innerRadius, int points, double angle) {
  Outline outline;
  for (int i = 0; i < 2 * points; ++i) {
    outline.push_back(Polar(centre, i % 2 == 0 ? outerRadius : innerRadius, angle + 180.0 * i / points));
  }
  return outline;
}

Outline Stroke(Point from, Point to, double fromWidth, double toWidth) {
  // Half a unit long and square to the stroke, so the widths are full widths. The two ends must
  // differ, or there is no direction to normalize.
  const Point side = glm::normalize(Point(to.y - from.y, from.x - to.x)) / 2.0;
  return {from + side * fromWidth, to + side * toWidth, to - side * toWidth, from - side * fromWidth};
}

Outline Placed(Outline outline, Point origin, double scale, double angle) {
  // This is where (0, -1) lands: at scale 2 and angle 90 it is (2, 0), while (1, 0) goes to (0,
  // 2).
  const Point up = Polar({0, 0}, scale, angle);
  const Point right(-up.y, up.x);
  for (Point& point : outline) point = origin + right * point.x - up * point.y;
  return outline;
}

Outline Mirrored(Outline outline, double axis) {
  for (Point& point : outline) point.x = 2 * axis - point.x;
  return outline;
}

}  // namespace Kavento::Faceton
