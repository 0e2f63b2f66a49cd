#pragma once

#include <span>

#include "content/drawing/drawing.h"

namespace Kavento::Faceton {

/// An axis-aligned rectangle.
struct Box {
  Point Min;
  Point Max;

  bool Contains(Point point) const {
    return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
  }
};

inline double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

/// Twice the signed area of the triangle. Exact for points on the picture's grid.
inline double Turn(Point a, Point b, Point c) { return Cross(b - a, c - a); }

Box BoundsOf(std::span<const Point> points);
double SignedArea(std::span<const Point> outline);
double ConvexHullArea(std::vector<Point> points);
bool Encloses(std::span<const Point> outline, Point point);
double DistanceToSegment(Point point, Point from, Point to);
/// The distance to the outline, negative outside it.
double Clearance(std::span<const Point> outline, Point point);
/// The corners of a regular polygon stretched to the radii, the first at the top.
std::vector<Point> Ellipse(Point center, Point radii, int sides);

}  // namespace Kavento::Faceton
