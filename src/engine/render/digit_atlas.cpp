/*
 * Turns a digit's coverage mask, drawn at three times the atlas's resolution, into a cell of
 * signed distances to its outline. Get has a cell built the first time that a digit and weight are
 * asked for. Build collects the points where the outline passes between mask pixels, measures the
 * cell's texels against them and takes the sign from the mask. All cells share one texel array,
 * and the revision rises once a cell is written.
 */
#include "engine/render/digit_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font_face.h"

namespace Kavento {
namespace {

constexpr int kOversampling = 3;
constexpr int kInset = DigitAtlas::kSpread + 1;
constexpr int kCellSide = DigitAtlas::kCellSide;
constexpr int kSpread = DigitAtlas::kSpread;

/// Above 0 inside the glyph, below 0 outside.
float Insideness(const CoverageMask& mask, int x, int y) {
  const bool onMask = x >= 0 && y >= 0 && x < mask.Size.x && y < mask.Size.y;
  // 127.5 lies between two byte values, so the result is never zero and falls clearly on one side.
  return (onMask ? static_cast<float>(mask.At(x, y)) : 0) - 127.5f;
}

/// Where the outline passes between neighbouring pixels, in the texels of a cell.
std::vector<Vec2> OutlinePoints(const CoverageMask& mask) {
  std::vector<Vec2> points;
  // Starts a pixel before the mask, so that ink touching its first row or column still gets an
  // outline.
  for (int y = -1; y < mask.Size.y; ++y) {
    for (int x = -1; x < mask.Size.x; ++x) {
      const float here = Insideness(mask, x, y);
      for (IVec2 step : {IVec2(1, 0), IVec2(0, 1)}) {
        const float there = Insideness(mask, x + step.x, y + step.y);
        if ((here > 0) == (there > 0)) continue;
        const Vec2 crossing = Vec2(x, y) + 0.5f + Vec2(step) * (here / (here - there));
        // A full pixel in column 0 beside the empty column -1 gives a crossing at 0, which is
        // texel 7 of the cell.
        points.push_back(crossing / float{kOversampling} + float{kInset});
      }
    }
  }
  return points;
}

std::vector<float> SquaredDistancesTo(const std::vector<Vec2>& points) {
  // Texels beyond the spread keep this limit, which holds the depth between -6 and 6.
  std::vector<float> distances(kCellSide * kCellSide, kSpread * kSpread);
  for (Vec2 point : points) {
    const IVec2 first = glm::max(IVec2(point) - kSpread, 0);
    const IVec2 last = glm::min(IVec2(point) + kSpread, kCellSide - 1);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        const Vec2 offset = Vec2(x, y) + 0.5f - point;
        distances[y * kCellSide + x] = std::min(distances[y * kCellSide + x], glm::dot(offset, offset));
      }
    }
  }
  return distances;
}

}  // namespace

DigitAtlas& DigitAtlas::Shared() {
  static DigitAtlas atlas;
  return atlas;
}

// The digit must be from 0 to 9. A built entry is not replaced, so the reference lasts as long as
// the atlas.
const DigitAtlas::Digit& DigitAtlas::Get(int digit, FontWeight weight) {
  std::optional<Digit>& entry = _digits[static_cast<size_t>(weight)][digit];
  if (!entry) entry = Build(digit, weight);
  return *entry;
}

DigitAtlas::Digit DigitAtlas::Build(int digit, FontWeight weight) {
  constexpr float kPixelsPerEm = kTexelsPerEm * kOversampling;
  const char32_t character = U'0' + digit;
  FontFace& face = FontFace::For(character, weight);
  const ShapedGlyph glyph = face.Shape({&character, 1}, 0, 1, false).front();
  const CoverageMask mask = face.Rasterize(glyph.Index, kPixelsPerEm);

  const IVec2 cell = IVec2(digit, static_cast<int>(weight)) * kCellSide;
  const std::vector<float> distances = SquaredDistancesTo(OutlinePoints(mask));
  for (int y = 0; y < kCellSide; ++y) {
    for (int x = 0; x < kCellSide; ++x) {
      // The middle of the 3 by 3 mask pixels under a texel: texel 7 reads pixel 1.
      const IVec2 pixel = (IVec2(x, y) - kInset) * kOversampling + kOversampling / 2;
      const float depth = std::copysign(std::sqrt(distances[y * kCellSide + x]), Insideness(mask, pixel.x, pixel.y));
      // A depth of -6 becomes 0, the outline 128, and 6 becomes 255.
      _texels[(cell.y + y) * kSize.x + cell.x + x] = static_cast<uint8_t>(std::lround(127.5f * (1 + depth / kSpread)));
    }
  }
  ++_revision;

  const Vec2 size = Vec2(mask.Size) / kPixelsPerEm;
  const Vec2 topLeft = Vec2(mask.Bearing) / kPixelsPerEm;
  // A bearing of (6, 135) pixels puts the origin 2 texels left of the mask's top-left corner and
  // 45 below it.
  return {.Ink = Rect::Between(topLeft, topLeft + Vec2(size.x, -size.y)),
          .Advance = glyph.Advance,
          .OriginTexel = Vec2(cell + kInset) + Vec2(-topLeft.x, topLeft.y) * float{kTexelsPerEm}};
}

}  // namespace Kavento
