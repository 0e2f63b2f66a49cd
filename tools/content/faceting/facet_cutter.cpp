/*
 * Builds the facet mesh in stages that each rely on the one before. Random points are scattered
 * between the contours, everything is triangulated with the contours as fixed lines, and each
 * triangle takes the shape found at the centre of its inscribed circle. Thin facets are then
 * merged into neighbours through the mesh's edge index, which has to be current whenever
 * neighbours are looked up. Facet indices hold still during merging, and emptied facets are
 * removed only at the end.
 */
#include "content/faceting/facet_cutter.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <set>

#include "coloring/format/picture_file.h"
#include "content/faceting/triangulation.h"

namespace Kavento::Faceton {
namespace {

// Distances are in spacings, areas in square spacings.
constexpr double kPointDistance = 0.8;
constexpr double kContourDistance = 0.42;
constexpr double kThrowsPerArea = 30;
constexpr double kLargestMerge = 1.1;
constexpr double kSizePenalty = 0.12;

void ScatterInnerPoints(Contours& contours, const Layers& layers, SeededRandom& random) {
  double finest = kDrawingSide;
  for (int shape = 0; shape < std::ssize(layers.Shapes()); ++shape) finest = std::min(finest, layers.Spacing(shape));

  std::vector<Point>& points = contours.Points;
  const size_t firstInner = points.size();
  // The number of throws follows the finest spacing: a frame ten spacings wide gets 30 * 10 * 10 =
  // 3000. Most areas need fewer, and the surplus throws are rejected below.
  for (double left = kThrowsPerArea * std::pow(kDrawingSide / finest, 2); left > 0; --left) {
    const Point point{random.Between(0, kDrawingSide), random.Between(0, kDrawingSide)};
    const auto isWithin = [&](double distance) {
      // Looks at scattered points only; the distance to contours has its own, smaller limit.
      return std::any_of(points.begin() + static_cast<ptrdiff_t>(firstInner), points.end(),
                         [&](Point other) { return glm::dot(point - other, point - other) < distance * distance; });
    };
    // No shape is finer than this, so a point that fails here would fail with its own shape's
    // spacing too. That saves the shape lookup.
    if (isWithin(kPointDistance * finest)) continue;
    const int shape = layers.ShapeAt(point);
    if (shape == Layers::kNothing || isWithin(kPointDistance * layers.Spacing(shape))) continue;
    const bool nearContour = std::ranges::any_of(contours.Lines, [&](Link line) {
      return DistanceToSegment(point, points[line.first], points[line.second]) <
             kContourDistance * layers.Spacing(shape);
    });
    if (!nearContour) points.push_back(point);
  }
}

FacetMesh CutTriangles(const Contours& contours, const Layers& layers) {
  constexpr double kSteps = kPictureSteps / kDrawingSide;
  FacetMesh mesh;
  // Rounding to the picture's grid comes before triangulation, so the triangles and their circles
  // are measured on the final coordinates.
  for (const Point& point : contours.Points) mesh.Points.push_back(glm::round(point * kSteps) / kSteps);
  for (const auto [a, b, c] : Triangulate(mesh.Points, contours.Lines)) {
    Facet& facet = mesh.Facets.emplace_back(Facet{.Corners = {a, b, c}});
    facet.Inscribed = InscribedCircle(mesh.OutlineOf(facet));
    facet.Shape = layers.ShapeAt(facet.Inscribed.Center);
    if (facet.Shape == Layers::kNothing) {
      const Point bare = facet.Inscribed.Center;
      throw std::runtime_error(fmt::format("no shape covers the point {:.0f},{:.0f}", bare.x, bare.y));
    }
  }
  // The merger finds neighbours through Owners, so this must be done before it runs.
  mesh.IndexEdges();
  return mesh;
}

/// The outline around two neighbours; empty when it would touch itself or enclose a hole.
std::vector<int> JoinOutlines(const FacetMesh& mesh, int first, int second) {
  // Maps each corner to the one after it, leaving out the shared edges. Triangles 0, 1, 2 and 2,
  // 1, 3 leave 0-1, 2-0, 1-3 and 3-2, which are walked as 0, 1, 3, 2. A corner with two ways
  // onward means the outline touches itself.
  std::map<int, int> next;
  for (const int index : {first, second}) {
    for (const Link& edge : mesh.Facets[index].Edges()) {
      const int other = mesh.Across(edge);
      if (other != first && other != second && !next.insert(edge).second) return {};
    }
  }
  std::vector<int> corners = {next.begin()->first};
  while (next.at(corners.back()) != corners.front()) corners.push_back(next.at(corners.back()));
  // Corners the walk did not reach belong to a second loop, the rim of a hole.
  return corners.size() == next.size() ? corners : std::vector<int>();
}

/// Merges thin facets into their neighbours, the thinnest first.
class SliverMerger {
 public:
  SliverMerger(FacetMesh& mesh, const Layers& layers) : _mesh(mesh), _layers(layers) {}

  void Run() {
    for (int index = 0; index < std::ssize(_mesh.Facets); ++index) QueueIfThin(index);
    // This ends because each merge uses up a facet and a facet without a merge simply leaves the
    // queue. It returns only if a later merge into it still leaves it thin.
    while (!_thin.empty()) {
      const auto [radius, index] = _thin.extract(_thin.begin()).value();
      if (const std::optional<Merge> merge = BestMerge(index, radius < kLeastFacetRadius)) Apply(index, *merge);
    }
    // Edges needs at least one corner, so emptied facets must go before the index is rebuilt. The
    // rebuild is needed because removal shifts the indices.
    std::erase_if(_mesh.Facets, [](const Facet& facet) { return facet.Corners.empty(); });
    _mesh.IndexEdges();
  }

 private:
  struct Merge {
    int Into = 0;
    Facet Result;
    double Score = 0;
  };

  void QueueIfThin(int index) {
    const Facet& facet = _mesh.Facets[index];
    const double spacing = _layers.Spacing(facet.Shape);
    // Spacing 20 wants a radius of 4 (2.7 raised to the minimum), 60 wants 8.1, 100 wants 11.75
    // and 200 wants 13.5, the upper limit.
    const double wanted = std::clamp(std::min(0.135 * spacing, 4.75 + 0.07 * spacing), kLeastFacetRadius, 13.5);
    if (facet.Inscribed.Radius < wanted) _thin.emplace(facet.Inscribed.Radius, index);
  }

  /// The most convex result within the facet's shape. Only a facet that cannot stay joins another shape.
  std::optional<Merge> BestMerge(int index, bool mustMerge) const {
    const Facet& facet = _mesh.Facets[index];
    std::optional<Merge> best;
    for (const int other : _mesh.NeighboursOf(facet)) {
      const Facet result{.Corners = JoinOutlines(_mesh, index, other), .Shape = _mesh.Facets[other].Shape};
      if (result.Corners.empty()) continue;
      const std::vector<Point> outline = _mesh.OutlineOf(result);
      const double size = SignedArea(outline) / std::pow(_layers.Spacing(result.Shape), 2);
      const bool sameShape = result.Shape == facet.Shape;
      if (!mustMerge && (!sameShape || size > kLargestMerge)) continue;
      // Keeping the shape is worth 1, and the share of the convex hull that is filled at most 1.
      // The same shape with 0.9 filled at size 1 scores 1.78; another shape, fully convex at size
      // 0.5, scores 0.94.
      const double score = sameShape + SignedArea(outline) / ConvexHullArea(outline) - kSizePenalty * size;
      if (!best || score > best->Score) best = {other, result, score};
    }
    return best;
  }

  void Apply(int index, const Merge& merge) {
    Facet& into = _mesh.Facets[merge.Into];
    // The queue's key holds the old radius, so the entry must be erased before Inscribed changes.
    _thin.erase({into.Inscribed.Radius, merge.Into});
    _mesh.Facets[index].Corners.clear();
    into = merge.Result;
    into.Inscribed = InscribedCircle(_mesh.OutlineOf(into));
    // Neighbours now find the merged facet across these edges. Entries for the vanished shared
    // edges stay behind, but no facet has those edges to ask about.
    for (const Link& edge : into.Edges()) _mesh.Owners[edge] = merge.Into;
    QueueIfThin(merge.Into);
  }

  FacetMesh& _mesh;
  const Layers& _layers;
  // Radius first, then index, so the first entry is the thinnest. A queued radius always equals
  // the facet's current one.
  std::set<std::pair<double, int>> _thin;
};

}  // namespace

FacetMesh CutFacets(const Layers& layers, SeededRandom& random) {
  Contours contours = TraceContours(layers);
  ScatterInnerPoints(contours, layers, random);
  FacetMesh mesh = CutTriangles(contours, layers);
  SliverMerger(mesh, layers).Run();
  return mesh;
}

}  // namespace Kavento::Faceton
