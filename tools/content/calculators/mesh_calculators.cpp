/*
 * Computes a centre and a radius for a triangle mesh, from its outline or, for a lone triangle,
 * from its corners. The PolygonCalculator constructor turns the triangles into directed edges,
 * cancels those that two triangles share and chains the rest. GetCenter then sums over that stored
 * list, and GetRadius tests growing circles against it. The list is built once while vertices are
 * read on demand, so the mesh must not change afterwards.
 */
#include "content/calculators/mesh_calculators.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Kavento::Faceton {
namespace {

constexpr float kBoxMargin = 0.0001f;
constexpr float kTangentTolerance = 0.001f;
constexpr float kTriangleRadiusShare = 0.75f;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

/// `weight` is given the sum of an edge's two ends.
float ShoelaceSum(PolygonCalculator::Vertices vertices, PolygonCalculator::Edges edges, float (*weight)(glm::vec2)) {
  float sum = 0;
  for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) {
    const glm::vec2 from = vertices[edge->v1], to = vertices[edge->v2];
    sum += weight(from + to) * Cross(from, to);
  }
  return sum;
}

std::string Describe(glm::vec2 point) { return fmt::format("({}, {})", point.x, point.y); }

}  // namespace

PolygonCalculator::PolygonCalculator(const PolygonMesh& mesh, bool debug)
    : IMeshCalculator(mesh, debug), _edges(SortEdges(FindBoundary(GetEdges(mesh.Triangles)))) {
  if (!_debug) return;
  for (const Edge& edge : _edges) {
    fmt::print(stderr, "PolygonCalculator -> \r\n edge = {}; {}\n", Describe(mesh.Vertices[edge.v1]),
               Describe(mesh.Vertices[edge.v2]));
  }
}

glm::vec2 PolygonCalculator::GetCenter() const {
  // The unit square at the origin gives Gx = 3 and A = 2, so x = 3 / (3 * 2) = 0.5. Winding does
  // not matter, as both signs flip together, but an outline without area divides by zero.
  return glm::vec2(Gx(_mesh.Vertices, _edges), Gy(_mesh.Vertices, _edges)) / (3 * A(_mesh.Vertices, _edges));
}

float PolygonCalculator::A(Vertices vertices, Edges edges) {
  return ShoelaceSum(vertices, edges, [](glm::vec2) { return 1.f; });
}

float PolygonCalculator::Gx(Vertices vertices, Edges edges) {
  return ShoelaceSum(vertices, edges, [](glm::vec2 ends) { return ends.x; });
}

float PolygonCalculator::Gy(Vertices vertices, Edges edges) {
  return ShoelaceSum(vertices, edges, [](glm::vec2 ends) { return ends.y; });
}

std::vector<glm::vec3> PolygonCalculator::GetEdges() const {
  std::vector<glm::vec3> starts;
  starts.reserve(_edges.size());
  for (const Edge& edge : _edges) starts.push_back(_mesh.Vertices[edge.v1]);
  return starts;
}

float PolygonCalculator::GetRadius(glm::vec2 center) const {
  glm::vec3 min(HUGE_VALF), max(-HUGE_VALF);
  for (const glm::vec3& vertex : _mesh.Vertices) {
    min = glm::min(min, vertex);
    max = glm::max(max, vertex);
  }
  // An empty mesh would leave infinite extents and a loop that never ends; zero extents make the
  // result 0.
  const glm::vec3 extents = _mesh.Vertices.empty() ? glm::vec3(0) : (max - min) / 2.f;
  float radius = 0;
  while (radius < glm::dot(extents, extents)) {
    radius += kRadiusStep;
    if (CheckCircleMesh(center, radius)) break;
  }
  return radius;
}

// Triangle (a, b, c) gives a-b, b-c and c-a, which keeps its winding. triangleIndex is the
// position of the triangle's first index, so 3 for the second triangle.
std::vector<PolygonCalculator::Edge> PolygonCalculator::GetEdges(std::span<const int> indices) {
  std::vector<Edge> edges;
  for (int first = 0; first + 2 < std::ssize(indices); first += 3) {
    for (int side = 0; side < 3; ++side)
      edges.push_back({indices[first + side], indices[first + (side + 1) % 3], first});
  }
  return edges;
}

// Relies on like winding, which makes neighbours run along a shared side in opposite directions.
// Triangles 0 1 2 and 0 2 3 lose 2-0 and 0-2, leaving 0-1, 1-2, 2-3 and 3-0.
std::vector<PolygonCalculator::Edge> PolygonCalculator::FindBoundary(std::vector<Edge> edges) {
  for (ptrdiff_t at = std::ssize(edges) - 1; at > 0; --at) {
    for (ptrdiff_t other = at - 1; other >= 0; --other) {
      if (edges[other].v1 != edges[at].v2 || edges[other].v2 != edges[at].v1) continue;
      // The later edge goes first so that `other` stays valid; this decrement and the loop's own
      // account for the two edges removed.
      edges.erase(edges.begin() + at--);
      edges.erase(edges.begin() + other);
      break;
    }
  }
  return edges;
}

// Swaps the successor of an edge into the place behind it, searching only edges not yet chained.
// Where a ring closes there is none, and the next edge starts a new chain.
std::vector<PolygonCalculator::Edge> PolygonCalculator::SortEdges(std::vector<Edge> edges) {
  for (auto edge = edges.begin(); edges.end() - edge > 2; ++edge) {
    const auto next = std::ranges::find(edge + 1, edges.end(), edge->v2, &Edge::v1);
    if (next != edges.end()) std::iter_swap(edge + 1, next);
  }
  return edges;
}

std::optional<glm::vec2> PolygonCalculator::CheckCircle(glm::vec2 from, glm::vec2 to, float radius) {
  const glm::vec2 along = to - from;
  const float determinant = Cross(from, to), squaredLength = glm::dot(along, along);
  // Positive when the line passes outside the circle. From (1, -1) to (1, 1) with radius 1.25 it
  // is 4 - 4 * 1.5625 = -2.25, so halfChord is 1.5 / 4 = 0.375 and the first crossing is (1,
  // 0.75).
  const float miss = determinant * determinant - squaredLength * radius * radius;
  if (miss > kTangentTolerance) return std::nullopt;

  const glm::vec2 foot = glm::vec2(along.y, -along.x) * determinant / squaredLength;
  // Near tangency counts as one touching point; a slightly positive miss would put a negative
  // number under the root.
  const float halfChord = std::abs(miss) < kTangentTolerance ? 0 : std::sqrt(-miss) / squaredLength;
  for (const glm::vec2& crossing : {foot + along * halfChord, foot - along * halfChord}) {
    if (CheckPoint(from, to, crossing)) return crossing;
  }
  return std::nullopt;
}

// Enough for a point already on the segment's line. Without the margin, rounding could reject
// points on horizontal and vertical segments, whose box is flat.
bool PolygonCalculator::CheckPoint(glm::vec2 from, glm::vec2 to, glm::vec2 point) {
  return point == glm::clamp(point, glm::min(from, to) - kBoxMargin, glm::max(from, to) + kBoxMargin);
}

bool PolygonCalculator::CheckCircleMesh(glm::vec2 center, float radius) const {
  return std::ranges::any_of(_edges, [&](const Edge& edge) {
    const glm::vec2 from = _mesh.Vertices[edge.v1], to = _mesh.Vertices[edge.v2];
    const std::optional<glm::vec2> crossing = CheckCircle(from - center, to - center, radius);
    if (_debug) {
      fmt::print(stderr, "CheckCircleMesh -> a = {}; b ={}\n", Describe(from), Describe(to));
      if (crossing) {
        fmt::print(stderr, "x1 = {} y1 = {} x2 = {} y2 = {} x0 = {} y0 = {} r = {}\n", from.x, from.y, to.x, to.y,
                   center.x + crossing->x, center.y + crossing->y, radius);
      }
    }
    return crossing.has_value();
  });
}

glm::vec2 TriangleCalculator::GetCenter() const {
  glm::vec2 sum(0);
  for (const glm::vec3& vertex : _mesh.Vertices) sum += glm::vec2(vertex);
  return sum / static_cast<float>(_mesh.Vertices.size());
}

// Twice the area over the perimeter is the inscribed radius: sides 3, 4 and 5 give 12 / 12 = 1,
// scaled to 0.75. Fewer than three vertices throw std::out_of_range.
float TriangleCalculator::GetRadius(glm::vec2) const {
  const glm::vec2 a = _mesh.Vertices.at(0), b = _mesh.Vertices.at(1), c = _mesh.Vertices.at(2);
  const float perimeter = glm::distance(a, c) + glm::distance(a, b) + glm::distance(b, c);
  return kTriangleRadiusShare * std::abs(Cross(b - a, c - a)) / perimeter;
}

}  // namespace Kavento::Faceton
