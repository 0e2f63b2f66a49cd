/*
 * Draws the picture's lines and hides those that no longer separate anything unfilled. Building it
 * makes one batch for the frame and one for each shape that isn't an area, and files every line
 * under a key made from its two ends. Covering or uncovering a polygon walks its sides, finds the
 * lines with the same keys and adjusts their counts of bare sides.
 */
#include "coloring/polygons/line_art.h"

#include "coloring/format/picture_file.h"
#include "coloring/polygons/picture_strata.h"
#include "engine/render/batches.h"
#include "engine/render/display.h"

namespace Kavento::Faceton {
namespace {

/// How much wider on the screen a line may grow than it is when the picture spans the screen.
constexpr float kMaxZoomedWidth = 1.7f;

/// Files draw no line around the picture, whose white paper would hardly show against the page without one.
PictureShape FrameShape() {
  constexpr float kHalf = kPictureSide / 2;
  return {.Name = "frame",
          .Vertices = {{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}},
          .Lines = {0, 1, 1, 2, 2, 3, 3, 0},
          .LineWidth = 0.032f,
          .Opacity = 0.4f};
}

// Packs the corner's grid steps into one integer, x in the high 16 bits and y in the low ones.
// Rounding to the grid lets a line and a polygon side match despite small float differences. Steps
// must be non-negative and fit 16 bits, or two corners could share a key.
std::uint32_t KeyOf(Vec2 corner) {
  const IVec2 steps(glm::round((corner / kPictureSide + 0.5f) * static_cast<float>(kPictureSteps)));
  return static_cast<std::uint32_t>(steps.x) << 16 | static_cast<std::uint32_t>(steps.y);
}

// The smaller corner key always goes low, so a side gets the same key whichever way round its
// polygon runs.
std::uint64_t KeyOf(Vec2 from, Vec2 to) {
  const auto [low, high] = std::minmax({KeyOf(from), KeyOf(to)});
  return static_cast<std::uint64_t>(high) << 32 | low;
}

}  // namespace

LineArt::LineArt(GameObject& picture, const PictureFile& file) {
  AddShape(picture, FrameShape());
  for (const PictureShape& shape : file.Shapes) {
    if (!shape.IsArea()) AddShape(picture, shape);
  }
  FitToScreen();
}

void LineArt::SetColor(Color color) {
  for (LineBatch* batch : _batches) batch->SetTint(color);
}

void LineArt::FitToScreen() {
  for (size_t i = 0; i < _batches.size(); ++i) {
    // Only the width: the tint that follows the zoom stays.
    Material material = _batches[i]->GetMaterial();
    material.MaxWidth = kMaxZoomedWidth * _lineWidths[i] * Display::Width() / kPictureSide;
    _batches[i]->SetMaterial(material);
  }
}

void LineArt::AddShape(GameObject& picture, const PictureShape& shape) {
  LineBatch& batch = *_batches.emplace_back(&AddStratum<LineBatch>(picture, shape.Name, Stratum::LineArt));
  _lineWidths.push_back(shape.LineWidth);
  for (size_t i = 0; i + 1 < shape.Lines.size(); i += 2) {
    const auto ends = std::span(shape.Lines).subspan(i, 2);
    const int entry = batch.Add(shape.Vertices, ends, shape.LineWidth, Color::White().WithAlpha(shape.Opacity));
    _lines.emplace(KeyOf(shape.Vertices[ends[0]], shape.Vertices[ends[1]]), Line{&batch, entry});
  }
}

// A line between two polygons counts 2 when both are bare, 1 after one is covered and 0 after
// both, which hides it. Starting from the last vertex includes the side that closes the outline.
void LineArt::CountBareSides(const PicturePolygon& polygon, int change) {
  Vec2 previous = polygon.Vertices.back();
  for (const Vec2& corner : polygon.Vertices) {
    const auto [first, last] = _lines.equal_range(KeyOf(std::exchange(previous, corner), corner));
    for (auto match = first; match != last; ++match) {
      Line& line = match->second;
      line.BareSides += change;
      line.Batch->SetVisible(line.Entry, line.BareSides > 0);
    }
  }
}

}  // namespace Kavento::Faceton
