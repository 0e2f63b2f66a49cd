#include "engine/render/hit_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/triangle_mesh.h"

namespace Kavento {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kSmallestCell = 1e-6f;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float share = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
  return glm::distance(point, from + along * share);
}

float DistanceToTriangle(Vec2 point, const std::array<Vec2, 3>& triangle) {
  const auto& [a, b, c] = triangle;
  const Vec3 sides{TwiceSignedArea(a, b, point), TwiceSignedArea(b, c, point), TwiceSignedArea(c, a, point)};
  const bool inside = (sides.x >= 0 && sides.y >= 0 && sides.z >= 0) || (sides.x <= 0 && sides.y <= 0 && sides.z <= 0);
  if (inside) return 0;
  return std::min({DistanceToSegment(point, a, b), DistanceToSegment(point, b, c), DistanceToSegment(point, c, a)});
}

}  // namespace

int HitIndex::Add(std::span<const Vec2> vertices, std::span<const uint16_t> triangles) {
  CheckIndices(vertices, triangles);
  Shape shape{.FirstTriangle = _triangles.size(), .TriangleCount = 0, .Min = Vec2(kInfinity), .Max = Vec2(-kInfinity)};
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::array corners{vertices[triangles[i]], vertices[triangles[i + 1]], vertices[triangles[i + 2]]};
    if (!std::isnormal(TwiceSignedArea(corners[0], corners[1], corners[2]))) continue;
    _triangles.push_back(corners);
    ++shape.TriangleCount;
    for (Vec2 corner : corners) {
      shape.Min = glm::min(shape.Min, corner);
      shape.Max = glm::max(shape.Max, corner);
    }
  }
  _shapes.push_back(shape);
  _grid = {};
  return Count() - 1;
}

bool HitIndex::Contains(int shape, Vec2 point) const { return DistanceTo(_shapes.at(shape), point) == 0; }

int HitIndex::OverlapCircle(Vec2 center, float radius, std::span<int> results) const {
  if (_triangles.empty() || !std::isfinite(center.x + center.y + radius)) return 0;
  if (_grid.Cells.empty()) BuildGrid();

  const IVec2 first = _grid.CellOf(center - radius);
  const IVec2 last = _grid.CellOf(center + radius);
  std::vector<std::pair<float, int>> hits;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      for (int index : _grid.Cells[y * _grid.Side + x]) {
        const Shape& shape = _shapes[index];
        // A shape that spans several of the cells is tested in the first of them.
        if (!shape.Enabled || glm::max(_grid.CellOf(shape.Min), first) != IVec2(x, y)) continue;
        if (const float distance = DistanceTo(shape, center); distance <= radius) hits.emplace_back(distance, index);
      }
    }
  }
  const size_t count = std::min(hits.size(), results.size());
  std::partial_sort(hits.begin(), hits.begin() + static_cast<ptrdiff_t>(count), hits.end());
  for (size_t i = 0; i < count; ++i) results[i] = hits[i].second;
  return static_cast<int>(count);
}

IVec2 HitIndex::Grid::CellOf(Vec2 point) const {
  return IVec2(glm::clamp((point - Origin) / CellSize, 0.f, static_cast<float>(Side - 1)));
}

void HitIndex::BuildGrid() const {
  Vec2 min(kInfinity);
  Vec2 max(-kInfinity);
  for (const Shape& shape : _shapes) {
    min = glm::min(min, shape.Min);
    max = glm::max(max, shape.Max);
  }
  _grid.Side = static_cast<int>(std::ceil(std::sqrt(_shapes.size() / 2.0)));
  _grid.Origin = min;
  _grid.CellSize = glm::max((max - min) / static_cast<float>(_grid.Side), kSmallestCell);
  _grid.Cells.resize(static_cast<size_t>(_grid.Side) * _grid.Side);
  for (int index = 0; index < Count(); ++index) {
    const Shape& shape = _shapes[index];
    if (shape.TriangleCount == 0) continue;
    const IVec2 first = _grid.CellOf(shape.Min);
    const IVec2 last = _grid.CellOf(shape.Max);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) _grid.Cells[y * _grid.Side + x].push_back(index);
    }
  }
}

float HitIndex::DistanceTo(const Shape& shape, Vec2 point) const {
  float nearest = kInfinity;
  for (const auto& triangle : std::span(_triangles).subspan(shape.FirstTriangle, shape.TriangleCount)) {
    nearest = std::min(nearest, DistanceToTriangle(point, triangle));
  }
  return nearest;
}

}  // namespace Kavento
