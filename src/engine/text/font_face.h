#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace Kavento {

/// A glyph as the shaper placed it. Lengths are in ems.
struct ShapedGlyph {
  uint32_t Index;
  int Character;
  Vec2 Offset;
  float Advance;
};

/// How much of each pixel a glyph or an icon covers, top row first.
struct CoverageMask {
  IVec2 Size{0, 0};
  IVec2 Bearing{0, 0};  ///< From the origin to the top-left corner, y up.
  std::vector<uint8_t> Coverage;

  uint8_t At(int x, int y) const { return Coverage[static_cast<size_t>(y) * Size.x + x]; }
};

/// One font file. Faces are opened when first needed, last as long as the process, and belong to the main thread.
class FontFace {
 public:
  /// The first face that has a character, or else the game's typeface, which shows a box for it.
  static FontFace& For(char32_t character, FontWeight weight);

  /// Throws std::runtime_error when the file is not a font.
  explicit FontFace(const std::filesystem::path& file);
  ~FontFace();

  /// 0 when the face lacks the character.
  uint32_t GlyphOf(char32_t character) const;

  /// Shapes `count` characters from `first` on, in the context of the whole text. The glyphs run from left to right.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, int first, int count, bool rightToLeft) const;

  /// Unhinted, at `size` pixels to the em, moved right by `shift` of a pixel.
  CoverageMask Rasterize(uint32_t glyph, float size, float shift = 0, bool italic = false);

 private:
  struct Backend;
  std::unique_ptr<Backend> _backend;
};

}  // namespace Kavento
