#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

// Geometry of triangle meshes. Triangles may wind either way; those of no area are ignored.

namespace Kavento {

/// A corner of a triangle whose outer edges can be given a soft fringe without adding triangles: the corner is pushed
/// outwards, and a pixel's coverage comes from its depth behind the true edges.
struct FeatheredCorner {
  uint16_t Vertex;
  Vec2 Push;    ///< Moving by this takes the outer edges that meet here one unit outwards.
  Vec3 Depths;  ///< Behind each of the triangle's edges; very deep for an edge inside the mesh.
  Vec3 DepthsPerPush;
};

/// Positive when the corners run anticlockwise.
inline float TwiceSignedArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Throws std::out_of_range for an index that names no vertex, as do the two below.
void CheckIndices(std::span<const Vec2> vertices, std::span<const uint16_t> indices);

/// The edges that belong to one triangle alone, as pairs of indices with the mesh on their left.
std::vector<uint16_t> OutlineOf(std::span<const Vec2> vertices, std::span<const uint16_t> triangles);

/// Three corners for each triangle.
std::vector<FeatheredCorner> Feather(std::span<const Vec2> vertices, std::span<const uint16_t> triangles);

}  // namespace Kavento
