/*
 * Builds triangles in two separate ways. Triangulate fills a square with points one by one, bends
 * the result until the wanted lines are edges, and then flips the other edges back towards the
 * Delaunay condition; the steps must run in that order, because inserting a point pays no heed to
 * forced lines. TriangulateOutline clips ears off a polygon and adds no points. Both rest on the
 * sign of Turn, positive for a triangle that turns the right way.
 */
#include "content/faceting/triangulation.h"

#include <deque>
#include <glm/geometric.hpp>
#include <map>
#include <numeric>
#include <set>

#include "coloring/format/picture_file.h"

namespace Kavento::Faceton {
namespace {

// For a, b, c turning the positive way, the sum is positive just when the point lies strictly
// inside their circle. Scaling to grid steps and rounding makes the factors whole numbers, and 128
// bits hold products of fourth-power size. A point on the circle gives exactly zero: for (0,0),
// (2,0), (0,2) the point (2,2) is not inside.
bool InCircumcircle(Point a, Point b, Point c, Point point) {
  constexpr double kSteps = kPictureSteps / kDrawingSide;
  const auto term = [&](Point corner, Point next, Point last) {
    const Point arm = (corner - point) * kSteps;
    return static_cast<__int128>(std::llround(glm::dot(arm, arm))) *
           std::llround(Turn(point, next, last) * kSteps * kSteps);
  };
  return term(a, b, c) + term(b, c, a) + term(c, a, b) > 0;
}

// Strict on both sides: segments that merely touch or share an end have a zero product and do not
// cross.
bool Crosses(Point a, Point b, Point c, Point d) {
  return Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0;
}

/// A triangulation under construction, held as the corner that lies to the left of each directed edge.
class Mesh {
 public:
  // The first four points must be the square's corners in positive order; they are split along the
  // diagonal from 0 to 2.
  explicit Mesh(std::span<const Point> points) : _points(points) {
    Add(0, 1, 2);
    Add(0, 2, 3);
  }

  void Insert(int point) {
    const auto [a, b, c] = Locate(_points[point]);
    // A point on top of a corner would make flat triangles, so it is skipped and never enters
    // _inserted.
    if (_points[point] == _points[a] || _points[point] == _points[b] || _points[point] == _points[c]) return;
    _inserted.push_back(point);
    Remove(a, b, c);
    for (const auto& [from, to] : {Link(a, b), Link(b, c), Link(c, a)}) DigCavity(point, from, to);
  }

  // A line that passes through a point cannot be one edge, so it is split there and both halves
  // are forced. Otherwise the edges across it are flipped until it appears. Forced edges are kept
  // smaller number first, so either direction finds them.
  void Force(int from, int to) {
    if (from == to) return;
    if (!_apex.contains({from, to}) && !_apex.contains({to, from})) {
      if (const std::optional<int> between = PointBetween(from, to)) {
        Force(from, *between);
        return Force(*between, to);
      }
      if (!IsCorner(from) || !IsCorner(to)) return;
      FlipAwayCrossings(_points[from], _points[to]);
    }
    _forced.insert(std::minmax(from, to));
  }

  void RestoreDelaunay() {
    std::vector<Link> doubtful;
    doubtful.reserve(_apex.size());
    for (const auto& [edge, apex] : _apex) doubtful.push_back(edge);
    while (!doubtful.empty()) {
      const auto [a, b] = doubtful.back();
      doubtful.pop_back();
      // An entry may be out of date since an earlier flip removed its edge; an edge on the
      // square's rim has no second triangle, and a forced one must stay.
      if (!_apex.contains({a, b}) || !_apex.contains({b, a}) || _forced.contains(std::minmax(a, b))) continue;
      if (!InCircumcircle(_points[a], _points[b], _points[_apex.at({a, b})], _points[_apex.at({b, a})])) continue;
      const auto [c, d] = Flip(a, b);
      // A flip can spoil the four sides around it, so these are tested again. Points on a common
      // circle count as fine, or two diagonals could replace each other for ever.
      doubtful.insert(doubtful.end(), {{a, c}, {c, b}, {b, d}, {d, a}});
    }
  }

  std::vector<Triangle> Triangles() const {
    std::vector<Triangle> triangles;
    for (const auto& [edge, apex] : _apex) {
      // Each triangle is stored under three edges; only the one starting at its smallest corner is
      // taken. Of (2,7), (7,5) and (5,2), that is (2,7).
      if (edge.first < edge.second && edge.first < apex) triangles.push_back({edge.first, edge.second, apex});
    }
    return triangles;
  }

 private:
  void Add(int a, int b, int c) {
    _apex[{a, b}] = c;
    _apex[{b, c}] = a;
    _apex[{c, a}] = b;
    _newest = {a, b, c};
  }

  void Remove(int a, int b, int c) {
    for (const Link& edge : {Link(a, b), Link(b, c), Link(c, a)}) _apex.erase(edge);
  }

  Link Flip(int a, int b) {
    const int c = _apex.at({a, b}), d = _apex.at({b, a});
    // Both old triangles go before the new ones come, as they share the four outer edges as keys
    // and a later erase would take the new entries too.
    Remove(a, b, c);
    Remove(b, a, d);
    Add(c, a, d);
    Add(d, b, c);
    return {c, d};
  }

  // Walks from the newest triangle across any side that has the point on its wrong side, starting
  // the check anew in each triangle. A point on a side counts as inside. Leaving the square makes
  // at() throw.
  Triangle Locate(Point point) const {
    Triangle triangle = _newest;
    for (int side = 0; side < 3;) {
      const int from = triangle[side], to = triangle[(side + 1) % 3];
      ++side;
      if (Turn(_points[from], _points[to], point) >= 0) continue;
      triangle = {to, from, _apex.at({to, from})};
      side = 0;
    }
    return triangle;
  }

  // Removes the neighbour beyond an edge if its circle holds the point, then tries that
  // neighbour's two far edges; where digging stops, the edge is joined to the point. A point on
  // the square's rim makes no triangle with that rim edge, since the turn is zero.
  void DigCavity(int point, int from, int to) {
    const auto beyond = _apex.find({to, from});
    if (beyond != _apex.end() && InCircumcircle(_points[to], _points[from], _points[beyond->second], _points[point])) {
      const int apex = beyond->second;
      Remove(to, from, apex);
      DigCavity(point, from, apex);
      DigCavity(point, apex, to);
    } else if (Turn(_points[from], _points[to], _points[point]) > 0) {
      Add(point, from, to);
    }
  }

  bool IsCorner(int point) const { return std::ranges::count(_inserted, point) > 0; }

  std::optional<int> PointBetween(int from, int to) const {
    for (const int index : _inserted) {
      const Point a = _points[from], b = _points[to], point = _points[index];
      // The dot product is negative only strictly between the ends: on a line from 0 to 4, point 1
      // gives -1 * 3, while an end gives 0.
      if (Turn(a, b, point) == 0 && glm::dot(a - point, b - point) < 0) return index;
    }
    return std::nullopt;
  }

  void FlipAwayCrossings(Point from, Point to) {
    const auto isInTheWay = [&](Link edge) { return Crosses(from, to, _points[edge.first], _points[edge.second]); };
    std::deque<Link> crossings;
    for (const auto& [edge, apex] : _apex) {
      if (edge.first < edge.second && isInTheWay(edge)) crossings.push_back(edge);
    }
    for (; !crossings.empty(); crossings.pop_front()) {
      const auto [a, b] = crossings.front();
      // Only a convex quadrilateral can swap its diagonal. Otherwise the edge goes to the back of
      // the queue and waits until flips around it change its shape; a flipped edge that still
      // crosses the line is queued too.
      const bool canFlip = Crosses(_points[a], _points[b], _points[_apex.at({a, b})], _points[_apex.at({b, a})]);
      const Link edge = canFlip ? Flip(a, b) : Link(a, b);
      if (isInTheWay(edge)) crossings.push_back(edge);
    }
  }

  std::span<const Point> _points;
  std::vector<int> _inserted = {0, 1, 2, 3};
  std::map<Link, int> _apex;
  std::set<Link> _forced;
  Triangle _newest{};
};

// The corner must be convex, with no other remaining corner inside the ear or on its border.
bool IsEar(std::span<const Point> outline, const std::vector<int>& left, const Triangle& ear) {
  const Point a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
  return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int index) {
           const Point point = outline[index];
           return std::ranges::count(ear, index) == 0 && Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 &&
                  Turn(c, a, point) >= 0;
         });
}

}  // namespace

std::vector<Triangle> Triangulate(std::span<const Point> points, std::span<const Link> lines) {
  Mesh mesh(points);
  for (int point = 4; point < std::ssize(points); ++point) mesh.Insert(point);
  for (const auto& [from, to] : lines) mesh.Force(from, to);
  mesh.RestoreDelaunay();
  return mesh.Triangles();
}

std::vector<Triangle> TriangulateOutline(std::span<const Point> outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<Triangle> triangles;
  // Every round cuts one corner, so n corners give n - 2 triangles, and fewer than three give
  // none. If no ear is found, value() throws.
  while (left.size() >= 3) {
    const size_t count = left.size();
    const auto earAt = [&](size_t i) {
      return Triangle{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
    };
    const auto shapeOf = [&](const Triangle& ear) {
      const Point a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
      // Area over squared side lengths does not depend on size and is greatest for an equilateral
      // triangle.
      return Turn(a, b, c) / (glm::dot(a - b, a - b) + glm::dot(b - c, b - c) + glm::dot(c - a, c - a));
    };
    // The plumpest ear goes first, which keeps needles out of the mesh.
    std::optional<size_t> best;
    for (size_t i = 0; i < count; ++i) {
      if ((!best || shapeOf(earAt(i)) > shapeOf(earAt(*best))) && IsEar(outline, left, earAt(i))) best = i;
    }
    triangles.push_back(earAt(best.value()));
    left.erase(left.begin() + static_cast<ptrdiff_t>(*best));
  }
  return triangles;
}

}  // namespace Kavento::Faceton
