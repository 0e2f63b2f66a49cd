/*
 * Turns the stacked outlines into a network of the lines that can be seen. Outline edges and the
 * frame's sides are cut where others cross or touch them, and a piece stays only if the shapes on
 * its two sides differ. The pieces are welded to shared points, joints that hardly bend are taken
 * out, and the remaining lines are divided to suit the spacing. Points are known by index
 * throughout, and the frame's corners keep 0 to 3 from start to end.
 */
#include "content/faceting/contours.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <set>

namespace Kavento::Faceton {
namespace {

/// Edges drawn this close to each other are meant to be one.
constexpr double kTouching = 1;
constexpr double kWeldDistance = 2;
constexpr double kStraightEnough = 0.6;
constexpr double kSpacingsPerPoint = 1.1;

const std::vector<Point> kFrameCorners = {{0, 0}, {kDrawingSide, 0}, {kDrawingSide, kDrawingSide}, {0, kDrawingSide}};

struct Segment {
  Point From;
  Point To;
};

std::vector<Segment> AllEdges(const Layers& layers) {
  std::vector<Segment> edges;
  const auto addOutline = [&](const std::vector<Point>& outline) {
    // Beginning at the last corner makes the closing edge come first. Repeated corners give no
    // edge: A, B, B, C yields CA, AB and BC.
    for (Point from = outline.back(); const Point& to : outline) {
      if (from != to) edges.push_back({std::exchange(from, to), to});
    }
  };
  addOutline(kFrameCorners);
  for (const Shape& shape : layers.Shapes()) addOutline(shape.Outline);
  return edges;
}

bool AreApart(const Segment& a, const Segment& b) {
  // The gap between the two bounding boxes on each axis, negative where they overlap. Spans of 0
  // to 10 and 12 to 20 give 12 - 10 = 2, which is apart.
  const Point gap = glm::max(glm::min(a.From, a.To), glm::min(b.From, b.To)) -
                    glm::min(glm::max(a.From, a.To), glm::max(b.From, b.To));
  return gap.x > kTouching || gap.y > kTouching;
}

/// The edge's ends and the points where other edges cross or touch it, in order.
std::vector<Point> CutsOf(const Segment& edge, const std::vector<Segment>& edges) {
  std::vector<Point> cuts = {edge.From, edge.To};
  for (const Segment& other : edges) {
    if (AreApart(edge, other)) continue;
    const auto touches = [](Point point, const Segment& line) {
      return DistanceToSegment(point, line.From, line.To) < kTouching;
    };
    // Only From is added: outlines are closed, so To returns as the From of a following edge. The
    // edge also meets itself here, and unique drops that copy.
    if (touches(other.From, edge)) cuts.push_back(other.From);
    // A touching end already marks the meeting place; a computed crossing would put a second cut
    // right beside it.
    if (touches(other.From, edge) || touches(other.To, edge) || touches(edge.From, other) || touches(edge.To, other))
      continue;

    // Ends on opposite sides of the other line have opposite signs, in proportion to their
    // distance from it. With 30 and -10 the crossing lies at 30 / 40 = 0.75 of the edge.
    const double before = Turn(other.From, other.To, edge.From), after = Turn(other.From, other.To, edge.To);
    if (before * after < 0 && Turn(edge.From, edge.To, other.From) * Turn(edge.From, edge.To, other.To) < 0) {
      cuts.push_back(glm::mix(edge.From, edge.To, before / (before - after)));
    }
  }
  // Ties are broken by x and y so that equal points become adjacent, the only copies unique
  // removes.
  std::ranges::sort(cuts, {}, [&](Point cut) { return std::tuple(glm::dot(cut, edge.To - edge.From), cut.x, cut.y); });
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

// The two points must differ, as normalize cannot handle a zero length. Along the frame one probe
// falls outside and gives kNothing, so a covered frame side counts as visible.
std::array<int, 2> ShapesBeside(const Layers& layers, Point from, Point to) {
  const Point along = glm::normalize(to - from);
  const Point middle = (from + to) / 2.0, aside = Point(-along.y, along.x) * kTouching;
  return {layers.ShapeAt(middle + aside), layers.ShapeAt(middle - aside)};
}

// Returns the index of the first stored point within reach, or appends the point. Snapping to the
// frame comes first: (1.5, 0.5) becomes (0, 0) and finds the corner at index 0.
int Weld(std::vector<Point>& points, Point point) {
  for (int axis = 0; axis < 2; ++axis) {
    if (point[axis] < kWeldDistance) point[axis] = 0;
    if (point[axis] > kDrawingSide - kWeldDistance) point[axis] = kDrawingSide;
  }
  const auto near =
      std::ranges::find_if(points, [&](Point other) { return glm::distance(point, other) < kWeldDistance; });
  if (near != points.end()) return static_cast<int>(near - points.begin());
  points.push_back(point);
  return static_cast<int>(points.size()) - 1;
}

/// The visible edges as a graph.
struct Network {
  std::vector<Point> Points = kFrameCorners;
  std::vector<std::set<int>> Neighbours;

  void Join(int a, int b) {
    Neighbours.resize(Points.size());
    // Both ends of a short piece can weld to the same point, which must not become its own
    // neighbour.
    if (a == b) return;
    Neighbours[a].insert(b);
    Neighbours[b].insert(a);
  }
};

Network VisibleEdges(const Layers& layers) {
  const std::vector<Segment> edges = AllEdges(layers);
  Network network;
  for (const Segment& edge : edges) {
    const std::vector<Point> cuts = CutsOf(edge, edges);
    for (size_t i = 1; i < cuts.size(); ++i) {
      const auto [left, right] = ShapesBeside(layers, cuts[i - 1], cuts[i]);
      if (left == right) continue;
      const int from = Weld(network.Points, cuts[i - 1]);
      network.Join(from, Weld(network.Points, cuts[i]));
    }
  }
  // If no piece is visible, Join never runs, yet the frame's corners still need their empty sets.
  network.Neighbours.resize(network.Points.size());
  return network;
}

/// Hidden edges leave cuts in the middle of straight lines, which would crowd the facets there.
void DropStraightJoints(Network& network) {
  // Starts past the frame's corners, which must survive. A dropped joint keeps its place in Points
  // with no neighbours, so the other indices stay valid until TraceContours renumbers them.
  for (size_t joint = kFrameCorners.size(); joint < network.Points.size(); ++joint) {
    std::set<int>& ends = network.Neighbours[joint];
    if (ends.size() != 2) continue;
    const int a = *ends.begin(), b = *ends.rbegin();
    if (DistanceToSegment(network.Points[joint], network.Points[a], network.Points[b]) > kStraightEnough) continue;
    ends.clear();
    for (const int end : {a, b}) network.Neighbours[end].erase(static_cast<int>(joint));
    network.Join(a, b);
  }
}

void AddDividedLine(Contours& contours, const Layers& layers, int first, int last) {
  const Point from = contours.Points[first], to = contours.Points[last];
  double spacing = HUGE_VAL;
  for (const int shape : ShapesBeside(layers, from, to)) {
    if (shape != Layers::kNothing) spacing = std::min(spacing, layers.Spacing(shape));
  }
  // A length of 100 at spacing 30 gives 100 / 33, rounded to 3 pieces, so two points are added. At
  // 0 or 1 the loop is skipped and the line stays whole.
  const double pieces = std::round(glm::distance(from, to) / (kSpacingsPerPoint * spacing));
  for (int i = 1; i < pieces; ++i) {
    const int next = static_cast<int>(contours.Points.size());
    contours.Points.push_back(from + (to - from) * (i / pieces));
    contours.Lines.emplace_back(std::exchange(first, next), next);
  }
  contours.Lines.emplace_back(first, last);
}

}  // namespace

Contours TraceContours(const Layers& layers) {
  Network network = VisibleEdges(layers);
  DropStraightJoints(network);

  Contours contours;
  std::vector<int> kept;
  for (size_t i = 0; i < network.Points.size(); ++i) {
    // Maps old indices to new ones. A dropped point gets the index of the next kept one, which
    // does no harm because no neighbour set mentions it.
    kept.push_back(static_cast<int>(contours.Points.size()));
    if (i < kFrameCorners.size() || !network.Neighbours[i].empty()) contours.Points.push_back(network.Points[i]);
  }
  for (int from = 0; from < std::ssize(kept); ++from) {
    for (const int to : network.Neighbours[from]) {
      // Each line is stored at both of its ends; this takes it once.
      if (from < to) AddDividedLine(contours, layers, kept[from], kept[to]);
    }
  }
  return contours;
}

}  // namespace Kavento::Faceton
