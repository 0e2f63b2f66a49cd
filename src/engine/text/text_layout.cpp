/*
 * Fits text into a box and records where its glyphs, underlines, links and images go. The text is
 * parsed and shaped once; since shaped widths are in ems, lines can then be broken again at one
 * size after another, as best fit does. BreakLines sets the font size and the lines that
 * truncating and placing read, so it must run before them. Lines refer to characters by index in
 * the order of writing, and visual order is worked out only on placing.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/text/shaped_text.h"

namespace Kavento {
namespace {

// In ems. Every line takes these, whatever its script; they put capitals in the middle of the line.
constexpr float kLineHeight = 1.25f;
constexpr float kAscent = 0.985f;
constexpr float kUnderlineDepth = 0.16f;
constexpr float kUnderlineThickness = 0.06f;
constexpr float kImageDepth = 0.14f;

/// A box that was sized to its text must still hold it after rounding.
constexpr float kFitTolerance = 0.05f;

struct Line {
  int First = 0;
  int End = 0;  ///< Trailing spaces are left out.
  float Width = 0;
  float FontSize = 0;  ///< The largest on the line.
  bool SplitsWord = false;
  bool EndsInEllipsis = false;
};

/// Adds a box to a row of boxes, or lengthens the last one when the new box continues it.
void Extend(std::vector<Rect>& boxes, const Rect& box) {
  if (!boxes.empty() && boxes.back().min.y == box.min.y && std::abs(boxes.back().max.x - box.min.x) < kFitTolerance) {
    boxes.back().max = box.max;
  } else {
    boxes.push_back(box);
  }
}

}  // namespace

/// Turns shaped characters into the lines of one layout.
class Typesetter {
 public:
  Typesetter(const RichText& text, const TextStyle& style, Vec2 box, TextLayout& layout)
      : _text(text), _style(style), _box(box), _layout(layout), _characters(ShapeText(text, style.Weight)) {
    // Stays the length of the text even when an ellipsis is added at this index.
    _count = static_cast<int>(_characters.size());
  }

  void Run() {
    // Best fit leaves the lines of the last size it tried, so they are broken once more at the
    // chosen one.
    BreakLines(_style.BestFit ? LargestFittingSize() : _style.Size);
    if (_style.Truncate) Truncate();
    // Each link needs its entry before placing, which finds it by index to add boxes.
    for (const std::string& id : _text.Links) _layout._links.push_back({.Id = id});
    PlaceLines();
  }

 private:
  float SizeOf(int index) const { return _characters[index].Style.Size.value_or(_fontSize); }
  float WidthOf(int index) const { return _characters[index].Advance * SizeOf(index); }
  bool IsTooWide(float width) const { return width > _box.x + kFitTolerance; }
  bool IsTooHigh(float height) const { return height > _box.y + kFitTolerance; }

  // Halves the range of whole sizes: from 10 to 40 it tries 25, then 33 if that fits. The smallest
  // size is never tried, and comes back when nothing larger fits.
  float LargestFittingSize() {
    float low = std::ceil(_style.MinSize);
    float high = std::floor(_style.MaxSize);
    while (low < high) {
      // Rounding up keeps the size above low. Rounded down, 10 and 11 would give 10 again and
      // again.
      const float size = std::ceil((low + high) / 2);
      BreakLines(size);
      const auto spoils = [this](const Line& line) { return line.SplitsWord || IsTooWide(line.Width); };
      if (IsTooHigh(Height()) || std::ranges::any_of(_lines, spoils)) {
        high = size - 1;
      } else {
        low = size;
      }
    }
    return low;
  }

  void BreakLines(float fontSize) {
    _fontSize = fontSize;
    _lines.clear();
    for (int first = 0; first < _count;) {
      const int end = EndOfLine(first);
      _lines.push_back(Measure(first, end));
      _lines.back().SplitsWord = end < _count && _characters[end - 1].BreakAfter == LineBreak::Forbidden;
      first = end;
    }
    // Empty text and a closing newline still give a blank line, so there is at least one line, as
    // Height and Truncate need.
    if (_count == 0 || _characters[_count - 1].BreakAfter == LineBreak::Required)
      _lines.push_back(Measure(_count, _count));
  }

  int EndOfLine(int first) const {
    float width = 0;
    int lastBreak = first;
    for (int i = first; i < _count; ++i) {
      const ShapedCharacter& character = _characters[i];
      width += WidthOf(i);
      // A space may hang over the edge, and a character without width stays with the one before
      // it. The first character is taken however wide, so that each line moves on.
      const bool canWrap = _style.Wrap && i > first && !character.IsSpace && character.Advance > 0;
      // With a box of 100 and characters 30 wide, "ab cd" passes the edge at c, at 120, and breaks
      // after the space.
      if (canWrap && IsTooWide(width)) return lastBreak > first ? lastBreak : i;
      if (character.BreakAfter == LineBreak::Required) return i + 1;
      if (character.BreakAfter == LineBreak::Allowed) lastBreak = i + 1;
    }
    return _count;
  }

  Line Measure(int first, int end) const {
    while (end > first && _characters[end - 1].IsSpace) --end;
    Line line{.First = first, .End = end, .FontSize = first == end ? _fontSize : 0};
    for (int i = first; i < end; ++i) {
      line.Width += WidthOf(i);
      line.FontSize = std::max(line.FontSize, SizeOf(i));
    }
    return line;
  }

  float Pitch(const Line& line) const { return line.FontSize * kLineHeight * _style.LineSpacing; }

  float Height() const {
    // The last line counts without line spacing: three lines of size 20 at spacing 2 make 50 + 50
    // + 25.
    float height = _lines.back().FontSize * kLineHeight;
    for (size_t i = 0; i + 1 < _lines.size(); ++i) height += Pitch(_lines[i]);
    return height;
  }

  void Truncate() {
    size_t kept = 1;
    // Here top is where the next line would start. Lines of 25 in a box of 60 reach 50, then 75,
    // so two are kept.
    for (float top = Pitch(_lines[0]); kept < _lines.size(); top += Pitch(_lines[kept++])) {
      if (IsTooHigh(top + _lines[kept].FontSize * kLineHeight)) break;
    }
    // Dropping only the blank line after a closing newline loses no text and calls for no
    // ellipsis.
    const bool dropsText = kept < _lines.size() && _lines[kept].First < _count;
    _lines.resize(kept);
    for (Line& line : _lines) {
      if (IsTooWide(line.Width) || (dropsText && &line == &_lines.back())) EndInEllipsis(line);
    }
  }

  /// The ellipsis is one more character, after those of the text.
  void EndInEllipsis(Line& line) {
    // Several lines may end in an ellipsis but share this one entry. Plain markup gives it the
    // font size and no tint.
    if (std::ssize(_characters) == _count)
      _characters.push_back(ShapeText(RichText::Plain("…"), _style.Weight).front());
    int end = line.End;
    // In a box of 100, a line of 120 with characters of 10 and an ellipsis of 15 goes from 135 to
    // 95 by losing four characters.
    for (float width = line.Width + WidthOf(_count); end > line.First && IsTooWide(width);) width -= WidthOf(--end);
    line = Measure(line.First, end);
    line.Width += WidthOf(_count);
    line.EndsInEllipsis = true;
  }

  bool IsRightToLeft(const Line& line) const {
    return line.First < _count && _characters[line.First].ParagraphLevel == 1;
  }

  /// Rule L2 of the Unicode bidirectional algorithm: from the deepest level up, each run at least that deep is
  /// reversed.
  std::vector<int> VisualOrder(const Line& line) const {
    std::vector<int> order(line.End - line.First);
    std::iota(order.begin(), order.end(), line.First);
    uint8_t deepest = 0;
    for (int index : order) deepest = std::max(deepest, _characters[index].Level);
    // For levels 0 0 1 1 2 2, level 2 turns 0 1 2 3 4 5 into 0 1 2 3 5 4, and level 1 then makes
    // it 0 1 4 5 3 2.
    for (int level = deepest; level > 0; --level) {
      const auto isInRun = [&](int index) { return _characters[index].Level >= level; };
      for (auto start = order.begin(); start != order.end();) {
        start = std::find_if(start, order.end(), isInRun);
        const auto end = std::find_if_not(start, order.end(), isInRun);
        std::reverse(start, end);
        start = end;
      }
    }
    // The ellipsis goes where reading ends: at the left in a right-to-left paragraph.
    if (line.EndsInEllipsis) order.insert(IsRightToLeft(line) ? order.begin() : order.end(), _count);
    return order;
  }

  void PlaceLines() {
    const Vec2 size{std::ranges::max(_lines, {}, &Line::Width).Width, Height()};
    const Vec2 box{std::isinf(_box.x) ? size.x : _box.x, std::isinf(_box.y) ? size.y : _box.y};
    // Relies on TextAnchor listing three columns for each of three rows: MiddleRight is 5, so
    // column 2 and row 1, or 1 and 0.5 of the slack.
    const int anchor = static_cast<int>(_style.Alignment);
    const Vec2 slackBefore = Vec2(anchor % 3, anchor / 3) / 2.f;

    float top = box.y - (box.y - size.y) * slackBefore.y;
    for (const Line& line : _lines) {
      const float left = (box.x - line.Width) * slackBefore.x;
      const Rect bounds{{left, top - line.FontSize * kLineHeight}, {left + line.Width, top}};
      Vec2 pen{left, top - line.FontSize * kAscent};
      for (int index : VisualOrder(line)) {
        PlaceCharacter(index, pen, bounds);
        pen.x += WidthOf(index);
      }
      top -= Pitch(line);
    }
    _layout._size = size;
    _layout._fontSize = _fontSize;
    _layout._lineCount = static_cast<int>(_lines.size());
  }

  // Takes the pen by value, so its moves from glyph to glyph leave the caller's pen alone; that
  // one moves by the whole width.
  void PlaceCharacter(int index, Vec2 pen, const Rect& line) {
    const ShapedCharacter& character = _characters[index];
    const Markup& style = character.Style;
    const float size = SizeOf(index);
    const float width = WidthOf(index);
    const auto band = [&](float bottom, float height) {
      return Rect{{pen.x, bottom}, {pen.x + width, bottom + height}};
    };
    // Links and underlines come before the return for spaces, so that they run on between words.
    if (style.Link != Markup::kNone) Extend(_layout._links[style.Link].Boxes, band(line.min.y, line.Height()));
    if (style.Underlined) {
      _layout._underlines.push_back({band(pen.y - size * kUnderlineDepth, size * kUnderlineThickness), style.Tint});
    }
    if (style.Image != Markup::kNone) {
      _layout._images.push_back({_text.Images[style.Image].Name, band(pen.y - size * kImageDepth, size)});
    }
    if (character.IsSpace) return;
    for (const ShapedGlyph& glyph : character.Glyphs) {
      _layout._glyphs.push_back({.Face = character.Face,
                                 .Index = glyph.Index,
                                 .Origin = pen + glyph.Offset * size,
                                 .Size = size,
                                 .Italic = _style.Italic || style.Italic,
                                 .Tint = style.Tint,
                                 .Character = index});
      pen.x += glyph.Advance * size;
    }
  }

  const RichText& _text;
  const TextStyle& _style;
  Vec2 _box;
  TextLayout& _layout;
  std::vector<ShapedCharacter> _characters;
  int _count = 0;
  float _fontSize = 0;
  std::vector<Line> _lines;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
  const RichText parsed = style.RichText ? RichText::Parse(text) : RichText::Plain(text);
  Typesetter(parsed, style, box, *this).Run();
}

const TextLink* TextLayout::LinkAt(Vec2 point) const {
  for (const TextLink& link : _links) {
    if (std::ranges::any_of(link.Boxes, [&](const Rect& box) { return box.Contains(point); })) return &link;
  }
  return nullptr;
}

}  // namespace Kavento
