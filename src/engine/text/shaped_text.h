#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"

namespace Kavento {

enum class LineBreak : uint8_t { Forbidden, Allowed, Required };

/// A character with all that line breaking and placing need to know of it, whatever the font size.
struct ShapedCharacter {
  Markup Style;
  FontFace* Face = nullptr;  ///< Null for what shows nothing, and for an inline image.

  /// From left to right. The glyphs of a ligature, or of a letter and its marks, all belong to its first character.
  std::vector<ShapedGlyph> Glyphs;
  float Advance = 0;  ///< In ems.

  uint8_t Level = 0;  ///< Of bidirectional embedding: odd runs from right to left.
  uint8_t ParagraphLevel = 0;
  bool IsSpace = false;
  LineBreak BreakAfter = LineBreak::Forbidden;
};

/// One entry for each character of the text, in the order of writing.
std::vector<ShapedCharacter> ShapeText(const RichText& text, FontWeight weight);

}  // namespace Kavento
