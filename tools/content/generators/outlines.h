#pragma once

#include <vector>

#include "content/drawing/drawing.h"

namespace Kavento::Faceton {

using Outline = std::vector<Point>;

/// Angles are in degrees, clockwise from straight up.
Point Polar(Point centre, double radius, double angle);

Outline Rectangle(Point topLeft, Point bottomRight);
Outline RegularPolygon(Point centre, double radius, int sides, double angle = 0);
/// A polygon with as many sides as suit its size.
Outline Disc(Point centre, double radius);
Outline Star(Point centre, double outerRadius, double innerRadius, int points, double angle = 0);
/// A straight stroke whose width changes from one end to the other.
Outline Stroke(Point from, Point to, double fromWidth, double toWidth);

/// Scales an outline that was drawn around the origin, turns it and moves it to `origin`.
Outline Placed(Outline outline, Point origin, double scale = 1, double angle = 0);
/// Reflects an outline in the vertical line through `axis`.
Outline Mirrored(Outline outline, double axis = 0);

}  // namespace Kavento::Faceton
