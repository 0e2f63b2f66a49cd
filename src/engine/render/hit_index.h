#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Kavento {

/// Finds the shapes at or near a point without looking at the others. A shape is a triangle mesh, numbered from 0 in
/// the order of adding, and starts enabled. A plain value.
class HitIndex {
 public:
  /// Throws std::out_of_range for an index that names no vertex.
  int Add(std::span<const Vec2> vertices, std::span<const uint16_t> triangles);
  int Count() const { return static_cast<int>(_shapes.size()); }

  /// Only enabled shapes are found by the queries.
  bool IsEnabled(int shape) const { return _shapes.at(shape).Enabled; }
  void SetEnabled(int shape, bool enabled) { _shapes.at(shape).Enabled = enabled; }

  /// Whether a shape, enabled or not, covers a point. Its edge counts.
  bool Contains(int shape, Vec2 point) const;

  /// Fills `results` with the shapes that touch a circle, those that contain its centre first and then the nearest,
  /// and returns how many it wrote. A radius of 0 asks for a point.
  int OverlapCircle(Vec2 center, float radius, std::span<int> results) const;

 private:
  struct Shape {
    size_t FirstTriangle;
    size_t TriangleCount;
    Vec2 Min;
    Vec2 Max;
    bool Enabled = true;
  };

  /// The shapes whose bounds touch each cell. Built by the first query after an addition.
  struct Grid {
    Vec2 Origin;
    Vec2 CellSize;
    int Side = 0;
    std::vector<std::vector<int>> Cells;

    IVec2 CellOf(Vec2 point) const;
  };

  void BuildGrid() const;
  float DistanceTo(const Shape& shape, Vec2 point) const;

  std::vector<Shape> _shapes;
  std::vector<std::array<Vec2, 3>> _triangles;
  mutable Grid _grid;
};

}  // namespace Kavento
