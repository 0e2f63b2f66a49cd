/*
 * Draws antialiased outlines on a grid of pixels whose colours are already multiplied by their
 * alpha. Scan works out how much of each pixel an outline covers, and Fill, Inlay and Crop differ
 * only in what they do with that share. Stroke builds on Fill, and Paste on Blend. ToRgba divides
 * the alpha out again for the final bytes.
 */
#include "content/painting/canvas.h"

#include <glm/geometric.hpp>

#include "content/drawing/geometry.h"

namespace Kavento::Faceton {
namespace {

constexpr int kScansPerRow = 4;

/// Calls visit(x, y, coverage) for each pixel of the canvas that the outline touches.
template <class Visit>
void Scan(const Canvas& canvas, std::span<const Point> outline, const Visit& visit) {
  const Box box = BoundsOf(outline);
  const double width = canvas.Width();
  // One cell more than the width, because a crossing clamped to the right border indexes
  // coverage[width].
  std::vector<float> coverage(canvas.Width() + 1);
  std::vector<double> crossings;
  for (int y = static_cast<int>(std::max(box.Min.y, 0.0)); y < std::min<double>(box.Max.y, canvas.Height()); ++y) {
    int first = canvas.Width(), last = 0;
    for (int scan = 0; scan < kScansPerRow; ++scan) {
      // The four scans lie at 0.125, 0.375, 0.625 and 0.875 of the row.
      const double level = y + (scan + 0.5) / kScansPerRow;
      crossings.clear();
      for (Point from = outline.back(); const Point& to : outline) {
        // One end counts as above only when strictly greater, so a corner lying on the level is
        // not counted twice. Horizontal edges never pass, which also rules out a division by zero.
        if ((from.y > level) != (to.y > level)) {
          crossings.push_back(std::clamp(from.x + (to.x - from.x) * (level - from.y) / (to.y - from.y), 0.0, width));
        }
        from = to;
      }
      std::ranges::sort(crossings);
      // Crossings pair up as entry and exit, so an area enclosed twice counts as outside.
      for (size_t i = 1; i < crossings.size(); i += 2) {
        const int left = static_cast<int>(crossings[i - 1]), right = static_cast<int>(crossings[i]);
        // For a span from 2.25 to 5.5, cells 2 to 4 gain 1, cell 2 gives back 0.25 and cell 5
        // gains 0.5: in total 3.25, the span's length.
        for (int x = left; x < right; ++x) coverage[x] += 1;
        coverage[left] -= static_cast<float>(crossings[i - 1] - left);
        coverage[right] += static_cast<float>(crossings[i] - right);
        first = std::min(first, left);
        last = std::max(last, std::min(right, canvas.Width() - 1));
      }
    }
    // The exchange clears each cell for the next row. A row without crossings has first beyond
    // last and visits nothing.
    for (int x = first; x <= last; ++x) visit(x, y, std::exchange(coverage[x], 0) / kScansPerRow);
  }
}

}  // namespace

Canvas::Pixel Canvas::Ink(Rgb color, float alpha) {
  return Pixel(color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF, 0xFF) * (alpha / 255);
}

Canvas::Canvas(int width, int height, Pixel ground)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, ground) {}

std::vector<uint8_t> Canvas::ToRgba() const {
  std::vector<uint8_t> bytes(_pixels.size() * 4);
  for (auto byte = bytes.begin(); const Pixel& pixel : _pixels) {
    // A fully transparent pixel has no colour to recover and would divide by zero.
    const Pixel straight = pixel.a > 0 ? Pixel(glm::vec3(pixel) / pixel.a, pixel.a) : Pixel(0);
    for (int channel = 0; channel < 4; ++channel) {
      // NOLINTNEXTLINE(bugprone-incorrect-roundings): channels are never negative.
      *byte++ = static_cast<uint8_t>(std::min(straight[channel], 1.f) * 255 + 0.5f);
    }
  }
  return bytes;
}

void Canvas::Blend(int x, int y, Pixel ink) {
  // Pixels off the canvas are ignored, which lets Paste take negative offsets.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  Pixel& pixel = _pixels[Index(x, y)];
  pixel = ink + pixel * (1 - ink.a);
}

void Canvas::Fill(std::span<const Point> outline, Pixel ink) {
  Scan(*this, outline, [&](int x, int y, float coverage) { Blend(x, y, ink * coverage); });
}

void Canvas::Inlay(std::span<const Point> outline, Pixel ink) {
  // Two shapes that each cover half of an empty pixel add up to 1 here, where Fill would give
  // 0.75. Shapes should therefore touch but not overlap. Scan stays within the canvas, so the
  // index needs no check.
  Scan(*this, outline, [&](int x, int y, float coverage) { _pixels[Index(x, y)] += ink * coverage; });
}

void Canvas::Stroke(Point from, Point to, double width, Pixel ink) {
  // Each end is extended by a quarter of the width: for a width of 8, along is 4 long and cap 2.
  // The two points must differ, as a zero length has no direction.
  const Point along = glm::normalize(to - from) * (width / 2), aside(-along.y, along.x), cap = along / 2.0;
  Fill(std::array{from - cap + aside, to + cap + aside, to + cap - aside, from - cap - aside}, ink);
}

void Canvas::Paste(const Canvas& other, int left, int top) {
  for (int y = 0; y < other._height; ++y) {
    for (int x = 0; x < other._width; ++x) Blend(left + x, top + y, other.At(x, y));
  }
}

void Canvas::Crop(std::span<const Point> outline) {
  // Starts out transparent, so pixels that the outline does not touch are cleared, and those on
  // its edge fade with their coverage.
  std::vector<Pixel> kept(_pixels.size(), Pixel(0));
  Scan(*this, outline, [&](int x, int y, float coverage) { kept[Index(x, y)] = At(x, y) * coverage; });
  _pixels = std::move(kept);
}

}  // namespace Kavento::Faceton
