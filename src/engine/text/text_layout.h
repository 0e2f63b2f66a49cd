#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/text/font.h"

namespace Kavento {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextStyle {
  FontWeight Weight = FontWeight::SemiBold;
  float Size = 36;
  bool Italic = false;
  float LineSpacing = 1;  ///< A multiple of the usual distance between lines.
  TextAnchor Alignment = TextAnchor::UpperLeft;

  bool Wrap = true;       ///< Lines break at the width of the box.
  bool Truncate = false;  ///< What does not fit the box gives way to an ellipsis. The first line always shows.

  /// Reads <b>, <i>, <u>, <size=N>, <color=C>, <a href=ID>, <link=ID> and <quad name=ID size=N width=N />.
  /// A tag that is unknown or malformed shows as it was written.
  bool RichText = true;

  /// Takes the largest whole size from `MinSize` to `MaxSize` at which the text fits the box, in place of `Size`.
  bool BestFit = false;
  float MinSize = 10;
  float MaxSize = 40;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  FontFace* Face;
  uint32_t Index;
  Vec2 Origin;  ///< On the baseline.
  float Size;
  bool Italic;
  std::optional<Color> Tint;  ///< From a colour tag.
  int Character;              ///< The first code point that it stands for, counted without tags.
};

struct Underline {
  Rect Box;
  std::optional<Color> Tint;
};

/// A link, with a box for each stretch of it on a line.
struct TextLink {
  std::string Id;
  std::vector<Rect> Boxes;
};

/// The room kept for an inline image.
struct InlineImage {
  std::string Name;
  Rect Box;
};

/// UTF-8 text shaped, broken into lines, put in visual order and aligned in a box. A plain value that needs no window;
/// make it on the main thread. Positions count from the bottom-left corner of the box.
class TextLayout {
 public:
  /// A side of the box that sets no limit; it is then as long as the text.
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {kUnbounded, kUnbounded});

  /// The width of the longest line and the height of all lines.
  Vec2 Size() const { return _size; }

  /// The size in use, which best fit may have chosen.
  float FontSize() const { return _fontSize; }
  int LineCount() const { return _lineCount; }

  /// Line by line, from left to right.
  const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
  const std::vector<Underline>& Underlines() const { return _underlines; }
  const std::vector<TextLink>& Links() const { return _links; }
  const std::vector<InlineImage>& Images() const { return _images; }

  /// The first link with a box around `point`, or null.
  const TextLink* LinkAt(Vec2 point) const;

 private:
  friend class Typesetter;

  Vec2 _size{0, 0};
  float _fontSize = 0;
  int _lineCount = 0;
  std::vector<PlacedGlyph> _glyphs;
  std::vector<Underline> _underlines;
  std::vector<TextLink> _links;
  std::vector<InlineImage> _images;
};

}  // namespace Kavento
