/*
 * Keeps a label's text and style and turns them into layouts only when one is asked for. Each
 * setter that changes something drops the three cached layouts and asks for a redraw; drawing,
 * link lookup and measuring then lay out again through one shared function. One cache serves the
 * real rectangle and two serve measuring, so that asking for a size does not throw away what is
 * drawn.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/draw_list.h"

namespace Kavento {
namespace {

constexpr float kUnbounded = TextLayout::kUnbounded;

// Mirrors the column within a row of three: 3 (row 1, column 0) becomes 5, while the middle
// column, such as 4, stays.
TextAnchor SwapSides(TextAnchor anchor) {
  constexpr int kPerRow = 3;
  const int row = static_cast<int>(anchor) / kPerRow;
  const int column = static_cast<int>(anchor) % kPerRow;
  return static_cast<TextAnchor>(row * kPerRow + kPerRow - 1 - column);
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
  // From here on a mirrored layout no longer swaps the sides, and a later SetStyle() does not
  // bring that back.
  Restyle(_alignmentTurns, false);
  Restyle(_style.Alignment, alignment);
}

void Text::ShrinkToFit(float minSize) {
  Restyle(_style.BestFit, true);
  Restyle(_style.MinSize, minSize);
}

const TextLayout& Text::Layout() const { return LayOut(_placed, glm::abs(Transform().Size())); }

const TextLink* Text::LinkAt(Vec2 screenPoint) const {
  return Layout().LinkAt(DrawingToScreen().Inverse().Apply(screenPoint) - Transform().LocalRect().min);
}

std::optional<float> Text::ContentLength(Axis axis) const {
  // The width is measured without any limit. The height depends on the present width, so the width
  // has to be settled first.
  const TextLayout& layout = axis == kHorizontal ? LayOut(_unwrapped, Vec2(kUnbounded))
                                                 : LayOut(_wrapped, {std::abs(Transform().Size().x), kUnbounded});
  // With room to spare, no rounding on the way can make the text wrap or shrink.
  return std::ceil(layout.Size()[axis] + 0.5f);
}

void Text::Draw(DrawList& list, const Rect& rect, Color color) const {
  if (list.IsVisible(rect.Expanded(Vec2(_style.Size)))) list.AddText(Layout(), rect.min, color);
}

void Text::Invalidate() {
  // References from Layout() and links from LinkAt() point into these caches and do not outlive
  // this.
  _placed = _unwrapped = _wrapped = std::nullopt;
  Redraw();
}

TextStyle Text::ShownStyle() const {
  TextStyle style = _style;
  style.MaxSize = style.Size;
  // With size 20 and a smallest size of 30, both limits become 20, so the range is never upside
  // down.
  style.MinSize = std::min(style.MinSize, style.Size);
  if (_fontStyle == FontStyle::Bold || _fontStyle == FontStyle::BoldAndItalic) style.Weight = FontWeight::ExtraBold;
  if (_fontStyle == FontStyle::Italic || _fontStyle == FontStyle::BoldAndItalic) style.Italic = true;
  if (_alignmentTurns && Transform().IsRightToLeft()) style.Alignment = SwapSides(style.Alignment);
  return style;
}

const TextLayout& Text::LayOut(std::optional<CachedLayout>& cache, Vec2 box) const {
  TextStyle style = ShownStyle();
  // Mirroring can change without a setter of this class being called, so the alignment is compared
  // as well as the box.
  if (!cache || cache->Box != box || cache->Alignment != style.Alignment) {
    // Without a limit in height there is nothing to shrink to, so the text is measured at its full
    // size.
    style.BestFit &= box.y != kUnbounded;
    cache = {box, style.Alignment, TextLayout(ShownText(), style, box)};
  }
  return cache->Layout;
}

}  // namespace Kavento
