#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <vector>

namespace Kavento::Faceton {

/// A triangulated polygon in the picture plane.
struct PolygonMesh {
  std::vector<glm::vec3> Vertices;
  std::vector<int> Triangles;
};

/// Says where a polygon's number goes and how large it may be. The mesh must outlive it.
class IMeshCalculator {
 public:
  /// With debug, intermediate results go to the standard error stream.
  explicit IMeshCalculator(const PolygonMesh& mesh, bool debug = false) : _mesh(mesh), _debug(debug) {}
  virtual ~IMeshCalculator() = default;

  virtual glm::vec2 GetCenter() const = 0;
  /// The corners of the outline, in order.
  virtual std::vector<glm::vec3> GetEdges() const = 0;
  virtual float GetRadius(glm::vec2 center) const = 0;

 protected:
  const PolygonMesh& _mesh;
  const bool _debug;
};

/// For any mesh: the centroid of its outline, and the first circle, grown in steps, that reaches the outline.
class PolygonCalculator : public IMeshCalculator {
 public:
  static constexpr float kRadiusStep = 0.01f;

  struct Edge {
    int v1 = 0;
    int v2 = 0;
    int triangleIndex = 0;
  };

  using Vertices = std::span<const glm::vec3>;
  using Edges = std::span<const Edge>;

  explicit PolygonCalculator(const PolygonMesh& mesh, bool debug = false);

  glm::vec2 GetCenter() const override;
  std::vector<glm::vec3> GetEdges() const override;
  float GetRadius(glm::vec2 center) const override;

  static std::vector<Edge> GetEdges(std::span<const int> indices);
  /// Drops every pair of edges that run opposite ways.
  static std::vector<Edge> FindBoundary(std::vector<Edge> edges);
  /// Chains the edges, each starting where the one before ends.
  static std::vector<Edge> SortEdges(std::vector<Edge> edges);
  /// The shoelace sums of an outline: twice its area, and six times its two moments.
  static float A(Vertices vertices, Edges edges);
  static float Gx(Vertices vertices, Edges edges);
  static float Gy(Vertices vertices, Edges edges);
  /// Where a circle around the origin meets the segment, if it does.
  static std::optional<glm::vec2> CheckCircle(glm::vec2 from, glm::vec2 to, float radius);
  /// Whether the point lies in the box that the other two span.
  static bool CheckPoint(glm::vec2 from, glm::vec2 to, glm::vec2 point);

 private:
  bool CheckCircleMesh(glm::vec2 center, float radius) const;

  std::vector<Edge> _edges;
};

/// For a mesh of one triangle: the mean of its corners, and three quarters of its inscribed radius.
class TriangleCalculator : public IMeshCalculator {
 public:
  using IMeshCalculator::IMeshCalculator;

  glm::vec2 GetCenter() const override;
  std::vector<glm::vec3> GetEdges() const override { return _mesh.Vertices; }
  float GetRadius(glm::vec2 center) const override;
};

}  // namespace Kavento::Faceton
