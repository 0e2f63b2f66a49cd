#pragma once

#include <map>

#include "content/faceting/contours.h"

namespace Kavento::Faceton {

/// No facet is thinner than a circle of this radius, so each can be tapped and can hold its number.
inline constexpr double kLeastFacetRadius = 4;

struct Circle {
  Point Center;
  double Radius = 0;
};

/// A polygon without holes, cut from one shape.
struct Facet {
  std::vector<int> Corners;
  int Shape = 0;
  Circle Inscribed;

  std::vector<Link> Edges() const;
};

/// Facets that tile the frame and share their corners.
struct FacetMesh {
  std::vector<Point> Points;
  std::vector<Facet> Facets;
  /// The facet to the left of each directed edge.
  std::map<Link, int> Owners;

  std::vector<Point> OutlineOf(const Facet& facet) const;
  /// The facet on the other side of a facet's edge, or -1 at the frame.
  int Across(Link edge) const;
  std::vector<int> NeighboursOf(const Facet& facet) const;
  /// Fills Owners from Facets.
  void IndexEdges();
};

Circle InscribedCircle(std::span<const Point> outline);

}  // namespace Kavento::Faceton
