/*
 * Turns a drawing into a finished picture in one pass: BuildPicture cuts the drawing into facets,
 * then derives line art, areas, palette and numbered polygons from that one mesh. One random
 * generator with a fixed seed runs through the cutting and then the palette choice, so swapping
 * the two or drawing an extra number changes the picture. Geometry is worked out in drawing units
 * with y down and passes through ToPicture on its way out; that flip mirrors outlines, which is
 * why corners are emitted in reverse order here.
 */
#include "content/faceting/picture_builder.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "content/calculators/mesh_calculators.h"
#include "content/faceting/facet_cutter.h"
#include "content/faceting/palette.h"
#include "content/faceting/triangulation.h"

namespace Kavento::Faceton {
namespace {

// Picture units per drawing unit; lengths are multiplied by it on the way out and divided by it on
// the way back.
constexpr double kUnit = kPictureSide / kDrawingSide;
constexpr uint64_t kSeed = 1;

constexpr double kOneDigitSize = 1.45, kTwoDigitSize = 1.2;
constexpr double kLargestDigit = 24;
/// A number looks best at its polygon's centre, where it stays unless that costs more of its size than this.
constexpr double kCenteringLoss = 0.12;

constexpr double kFacetLineWidth = 1.6, kContourWidth = 3.5, kAreaLineWidth = 6;
constexpr float kFacetLineOpacity = 0.41f;

// Vertices are stored back to front, so corner i moves to cornerCount - 1 - i. Reading each
// triangle as c, b, a keeps its turning sense: with four corners, {0, 1, 2} becomes {1, 2, 3}.
std::vector<uint16_t> MirroredIndices(const std::vector<Triangle>& triangles, int cornerCount) {
  std::vector<uint16_t> indices;
  for (const auto [a, b, c] : triangles) {
    for (const int corner : {c, b, a}) indices.push_back(static_cast<uint16_t>(cornerCount - 1 - corner));
  }
  return indices;
}

Circle DigitCircle(const PicturePolygon& polygon, std::span<const Point> outline, const Circle& inscribed) {
  PolygonMesh mesh{.Triangles = {polygon.Triangles.begin(), polygon.Triangles.end()}};
  for (const glm::vec2& vertex : polygon.Vertices) mesh.Vertices.emplace_back(vertex, 0);
  const PolygonCalculator calculator(mesh);
  const glm::vec2 center = outline.size() == 3 ? TriangleCalculator(mesh).GetCenter() : calculator.GetCenter();

  // The calculator's circle overshoots by up to a step, and a concave polygon's centre may lie outside it.
  const double radius = std::min(calculator.GetRadius(center) / kUnit, Clearance(outline, ToDrawing(center)));
  // With an inscribed radius of 10, the centre is kept as long as at least 8.8 remains around it.
  return radius >= inscribed.Radius * (1 - kCenteringLoss) ? Circle{ToDrawing(center), radius} : inscribed;
}

PicturePolygon BuildPolygon(const FacetMesh& mesh, const Facet& facet, size_t number, double detail) {
  const std::vector<Point> outline = mesh.OutlineOf(facet);
  // Turning y up mirrors the outline, so it is walked backwards to stay counter-clockwise.
  PicturePolygon polygon{.Triangles = MirroredIndices(TriangulateOutline(outline), static_cast<int>(outline.size()))};
  std::transform(outline.rbegin(), outline.rend(), std::back_inserter(polygon.Vertices), ToPicture);

  const Circle circle = DigitCircle(polygon, outline, facet.Inscribed);
  const double size = circle.Radius * (number < 10 ? kOneDigitSize : kTwoDigitSize);
  polygon.DigitCenter = ToPicture(circle.Center);
  // Two digits are wider than one, so a radius of 10 gives size 14.5 to number 9 but 12 to number
  // 10. The cap rises only for a detail below 1: at 0.5 it is 48, at 2 it stays 24.
  polygon.DigitSize = static_cast<float>(std::min(size, kLargestDigit / std::min(detail, 1.0)) * kUnit);
  return polygon;
}

/// Collects lines and triangles into a vector shape, storing each corner once.
class ShapeBuilder {
 public:
  ShapeBuilder(const FacetMesh& mesh, std::string name, double lineWidth, float opacity = 1)
      : _mesh(mesh),
        _shape{.Name = std::move(name), .LineWidth = static_cast<float>(lineWidth * kUnit), .Opacity = opacity} {}

  void AddLine(Link line) { _shape.Lines.insert(_shape.Lines.end(), {IndexOf(line.first), IndexOf(line.second)}); }

  // Corners go in as mesh point numbers, so facets that meet share vertices; only the order within
  // a triangle is reversed, to make up for the flip of y.
  void Cover(const Facet& facet) {
    for (const auto [a, b, c] : TriangulateOutline(_mesh.OutlineOf(facet))) {
      for (const int corner : {c, b, a}) _shape.Triangles.push_back(IndexOf(facet.Corners[corner]));
    }
  }

  const PictureShape& Result() const { return _shape; }

 private:
  // The map's size before insertion equals the number of vertices stored so far, so the new index
  // is where push_back puts the point. Indices are 16 bits wide, which limits a shape to 65536
  // distinct points.
  uint16_t IndexOf(int point) {
    const auto [entry, isNew] = _indices.try_emplace(point, static_cast<uint16_t>(_indices.size()));
    if (isNew) _shape.Vertices.push_back(ToPicture(_mesh.Points[point]));
    return entry->second;
  }

  // Held by reference, so the mesh has to outlive the builder.
  const FacetMesh& _mesh;
  PictureShape _shape;
  std::map<int, uint16_t> _indices;
};

std::vector<PictureShape> BuildLineArt(const FacetMesh& mesh, double detail) {
  // Lines thin with the square root of the detail: at 4 they are half as wide, and at 1 or below
  // they keep their full width.
  const double thinning = std::sqrt(std::max(detail, 1.0));
  ShapeBuilder facets(mesh, "facets", kFacetLineWidth / thinning, kFacetLineOpacity);
  ShapeBuilder contours(mesh, "contours", kContourWidth / thinning);
  for (const auto& [edge, owner] : mesh.Owners) {
    const int other = mesh.Across(edge);
    // Taking an edge from its lower-numbered facet draws it once, and an edge with nothing across,
    // where Across is negative, is left out. Edges inside one shape are faint facet lines, those
    // between shapes are contours.
    if (other > owner) (mesh.Facets[other].Shape == mesh.Facets[owner].Shape ? facets : contours).AddLine(edge);
  }
  return {facets.Result(), contours.Result()};
}

std::vector<PictureShape> BuildAreas(const FacetMesh& mesh, const Drawing& drawing) {
  const auto areaOf = [&](const Facet& facet) { return drawing.Shapes[facet.Shape].Area; };
  std::map<int, ShapeBuilder> builders;
  for (const Facet& facet : mesh.Facets) {
    const std::string name = fmt::format("{}_{}", kAreaShapeMark, areaOf(facet));
    ShapeBuilder& area = builders.try_emplace(areaOf(facet), mesh, name, kAreaLineWidth).first->second;
    area.Cover(facet);
    for (const Link& edge : facet.Edges()) {
      const int other = mesh.Across(edge);
      // A border between two areas is added to both, once from each side, so each area has a
      // closed contour of its own.
      if (other < 0 || areaOf(mesh.Facets[other]) != areaOf(facet)) area.AddLine(edge);
    }
  }
  std::vector<PictureShape> areas;
  areas.reserve(builders.size());
  for (const auto& [number, area] : builders) areas.push_back(area.Result());
  // A single area would cover the whole picture and tell nothing apart, so it yields no shapes.
  return areas.size() > 1 ? areas : std::vector<PictureShape>();
}

}  // namespace

PictureFile BuildPicture(const Drawing& drawing) {
  SeededRandom random(kSeed);
  const Layers layers(drawing);
  const FacetMesh mesh = CutFacets(layers, random);

  PictureFile picture{.Shapes = BuildLineArt(mesh, drawing.Detail)};
  std::ranges::move(BuildAreas(mesh, drawing), std::back_inserter(picture.Shapes));
  for (const auto& [rgb, facets] : ChoosePalette(mesh, layers, drawing.Colors, random)) {
    // Numbers start at 1 and follow the palette's order; the size is read before the new entry is
    // added.
    const size_t number = picture.Palette.size() + 1;
    PictureColor& color = picture.Palette.emplace_back();
    color.Key = fmt::format("{:06X}", rgb);
    color.Rgba = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 0xFF};
    for (const int facet : facets)
      color.Polygons.push_back(BuildPolygon(mesh, mesh.Facets[facet], number, drawing.Detail));
  }
  return picture;
}

// The drawing's middle becomes the origin and y turns up, so the drawing's top left corner lands
// at negative x and positive y. ToDrawing undoes this and must change along with it.
glm::vec2 ToPicture(Point point) { return Point(point.x - kDrawingSide / 2, kDrawingSide / 2 - point.y) * kUnit; }

Point ToDrawing(glm::vec2 position) { return Point(position.x, -position.y) / kUnit + kDrawingSide / 2; }

}  // namespace Kavento::Faceton
