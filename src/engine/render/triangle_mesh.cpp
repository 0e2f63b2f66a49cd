/*
 * Turns an indexed triangle list into its outline, or into corners that carry what a soft edge
 * needs. Both first wind the triangles anticlockwise, which puts each triangle on the left of its
 * directed edges; an edge is then outer when no triangle runs it the other way. Feather goes on to
 * derive a push for each vertex from its outer edges, and each corner's depth behind them.
 */
#include "engine/render/triangle_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Kavento {
namespace {

constexpr float kVeryDeep = 1000;

/// Keeps sharp corners from growing spikes.
constexpr float kLongestPush = 2.5f;

using Triangle = std::array<uint16_t, 3>;
using Edge = std::pair<uint16_t, uint16_t>;

std::vector<Triangle> Anticlockwise(std::span<const Vec2> vertices, std::span<const uint16_t> indices) {
  // Comes first because the lookups below are unchecked. One or two indices left over at the end
  // are ignored.
  CheckIndices(vertices, indices);
  std::vector<Triangle> triangles;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const float area = TwiceSignedArea(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    if (area > 0) triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
    if (area < 0) triangles.push_back({indices[i], indices[i + 2], indices[i + 1]});
  }
  return triangles;
}

Edge EdgeOf(const Triangle& triangle, int side) { return {triangle[side], triangle[(side + 1) % 3]}; }

/// Sorted.
std::vector<Edge> OuterEdges(const std::vector<Triangle>& triangles) {
  std::vector<Edge> edges;
  for (const Triangle& triangle : triangles) {
    for (int side = 0; side < 3; ++side) edges.push_back(EdgeOf(triangle, side));
  }
  std::ranges::sort(edges);
  std::vector<Edge> outer;
  for (const auto& [from, to] : edges) {
    // Triangles 0 1 2 and 0 2 3 run their shared edge as 2 to 0 and 0 to 2, so both drop out.
    // Filtering in order keeps the result sorted, which Feather's binary search needs.
    if (!std::ranges::binary_search(edges, Edge{to, from})) outer.emplace_back(from, to);
  }
  return outer;
}

Vec2 InwardNormal(std::span<const Vec2> vertices, Edge edge) {
  // Triangles of no area are gone by now, so the edge has a length to divide by.
  const Vec2 along = glm::normalize(vertices[edge.second] - vertices[edge.first]);
  return {-along.y, along.x};
}

std::vector<Vec2> Pushes(std::span<const Vec2> vertices, const std::vector<Edge>& outer) {
  std::vector<Vec2> pushes(vertices.size(), Vec2(0));
  for (Edge edge : outer) {
    const Vec2 halfNormal = InwardNormal(vertices, edge) / 2.f;
    pushes[edge.first] -= halfNormal;
    pushes[edge.second] -= halfNormal;
  }
  // The mean of two unit normals is as much shorter than 1 as their mitre is longer.
  for (Vec2& push : pushes) {
    const float length = glm::length(push);
    // At a right angle the halves sum to a length of 0.71, so the push becomes 1.41 long, one unit
    // out from both edges. For sums shorter than 0.4 the cap holds it at 2.5.
    if (length > 0) push *= std::min(1 / length, kLongestPush) / length;
  }
  return pushes;
}

}  // namespace

void CheckIndices(std::span<const Vec2> vertices, std::span<const uint16_t> indices) {
  if (std::ranges::any_of(indices, [&](uint16_t index) { return index >= vertices.size(); })) {
    throw std::out_of_range("An index of the mesh names no vertex");
  }
}

std::vector<uint16_t> OutlineOf(std::span<const Vec2> vertices, std::span<const uint16_t> triangles) {
  std::vector<uint16_t> pairs;
  for (const auto& [from, to] : OuterEdges(Anticlockwise(vertices, triangles))) pairs.insert(pairs.end(), {from, to});
  return pairs;
}

std::vector<FeatheredCorner> Feather(std::span<const Vec2> vertices, std::span<const uint16_t> indices) {
  const std::vector<Triangle> triangles = Anticlockwise(vertices, indices);
  const std::vector<Edge> outer = OuterEdges(triangles);
  const std::vector<Vec2> pushes = Pushes(vertices, outer);

  std::vector<FeatheredCorner> corners;
  for (const Triangle& triangle : triangles) {
    for (uint16_t vertex : triangle) corners.push_back({vertex, pushes[vertex], Vec3(kVeryDeep), Vec3(0)});
    for (int side = 0; side < 3; ++side) {
      const Edge edge = EdgeOf(triangle, side);
      if (!std::ranges::binary_search(outer, edge)) continue;
      const Vec2 inward = InwardNormal(vertices, edge);
      for (FeatheredCorner& corner : std::span(corners).last(3)) {
        // Zero at the edge's own two ends, and the triangle's height above that edge at the third
        // corner.
        corner.Depths[side] = glm::dot(inward, vertices[corner.Vertex] - vertices[edge.first]);
        corner.DepthsPerPush[side] = glm::dot(inward, corner.Push);
      }
    }
  }
  return corners;
}

}  // namespace Kavento
