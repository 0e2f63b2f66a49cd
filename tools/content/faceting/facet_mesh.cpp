/*
 * Answers who borders whom in the mesh and how large a circle fits in an outline. Facets wind the
 * same way, so a shared edge appears once in each direction, and looking up the reverse gives the
 * neighbour. The answers hold only while Owners matches Facets.
 */
#include "content/faceting/facet_mesh.h"

#include <glm/geometric.hpp>

#include "content/faceting/triangulation.h"

namespace Kavento::Faceton {
namespace {

constexpr int kSearchDirections = 12;
constexpr double kSearchPrecision = 0.1;

// The centre weighs each corner by the side facing it. Turn is twice the signed area, so a 3-4-5
// triangle gives 12 / 12 = 1; a reversed winding would give a negative radius.
Circle Incircle(Point a, Point b, Point c) {
  const double facingA = glm::distance(b, c), facingB = glm::distance(c, a), facingC = glm::distance(a, b);
  const double perimeter = facingA + facingB + facingC;
  return {(a * facingA + b * facingB + c * facingC) / perimeter, Turn(a, b, c) / perimeter};
}

// Climbs to a roomier centre, halving the step once a round gains less than 0.05. With no gains
// from radius 4, the steps run 4, 2, 1, 0.5, 0.25, 0.125 and then stop.
Circle GrowInside(std::span<const Point> outline, Point start) {
  static const std::vector<Point> kDirections = Ellipse({0, 0}, {1, 1}, kSearchDirections);
  Circle circle{start, Clearance(outline, start)};
  for (double step = circle.Radius; step > kSearchPrecision;) {
    const Circle before = circle;
    for (const Point& direction : kDirections) {
      const Point center = before.Center + direction * step;
      if (const double radius = Clearance(outline, center); radius > circle.Radius) circle = {center, radius};
    }
    if (circle.Radius < before.Radius + kSearchPrecision / 2) step /= 2;
  }
  return circle;
}

}  // namespace

std::vector<Link> Facet::Edges() const {
  std::vector<Link> edges;
  edges.reserve(Corners.size());
  // Corners must not be empty. Corners 4, 7, 9 give 9-4, 4-7, 7-9.
  for (int from = Corners.back(); const int to : Corners) edges.emplace_back(std::exchange(from, to), to);
  return edges;
}

std::vector<Point> FacetMesh::OutlineOf(const Facet& facet) const {
  std::vector<Point> outline;
  outline.reserve(facet.Corners.size());
  for (const int corner : facet.Corners) outline.push_back(Points[corner]);
  return outline;
}

int FacetMesh::Across(Link edge) const {
  const auto found = Owners.find({edge.second, edge.first});
  return found == Owners.end() ? -1 : found->second;
}

std::vector<int> FacetMesh::NeighboursOf(const Facet& facet) const {
  std::vector<int> neighbours;
  for (const Link& edge : facet.Edges()) {
    const int other = Across(edge);
    // Merged facets can share several edges with one neighbour, which is listed once.
    if (other >= 0 && std::ranges::count(neighbours, other) == 0) neighbours.push_back(other);
  }
  return neighbours;
}

void FacetMesh::IndexEdges() {
  Owners.clear();
  for (int index = 0; index < std::ssize(Facets); ++index) {
    for (const Link& edge : Facets[index].Edges()) Owners[edge] = index;
  }
}

Circle InscribedCircle(std::span<const Point> outline) {
  Circle best;
  // The search can settle in one arm of a bent outline, so it starts from every triangle and the
  // largest circle wins.
  for (const auto [a, b, c] : TriangulateOutline(outline)) {
    Circle circle = Incircle(outline[a], outline[b], outline[c]);
    if (outline.size() > 3) circle = GrowInside(outline, circle.Center);
    if (circle.Radius > best.Radius) best = circle;
  }
  return best;
}

}  // namespace Kavento::Faceton
