#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Kavento {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// A label, with the rich-text tags of TextStyle.
class Text : public Graphic, public ILayoutContent {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  /// Best fit starts from the font size, whatever largest size the style names.
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style) { Restyle(_style, style); }

  FontWeight Font() const { return _style.Weight; }
  void SetFont(FontWeight font) { Restyle(_style.Weight, font); }
  float FontSize() const { return _style.Size; }
  void SetFontSize(float size) { Restyle(_style.Size, size); }
  FontStyle GetFontStyle() const { return _fontStyle; }
  void SetFontStyle(FontStyle style) { Restyle(_fontStyle, style); }

  /// The style's alignment swaps sides in a mirrored layout. One that is set here is taken as it stands.
  TextAnchor Alignment() const { return _style.Alignment; }
  void SetAlignment(TextAnchor alignment);

  void SetWrap(bool wrap) { Restyle(_style.Wrap, wrap); }
  void SetRichText(bool richText) { Restyle(_style.RichText, richText); }
  /// Lets the text shrink from its font size down to `minSize` to fit its rectangle.
  void ShrinkToFit(float minSize);

  /// The text as it lies in the rectangle, counted from its bottom left.
  const TextLayout& Layout() const;
  /// The link under a point of the screen, or null.
  const TextLink* LinkAt(Vec2 screenPoint) const;

  /// The width of the text on one line, and its height at the present width.
  std::optional<float> ContentLength(Axis axis) const override;
  void Draw(DrawList& list, const Rect& rect, Color color) const override;

 protected:
  /// What is laid out for the text. Whoever overrides it calls Invalidate() when its answer changes for other reasons.
  virtual std::string ShownText() const { return _text; }
  void Invalidate();

 private:
  struct CachedLayout {
    Vec2 Box;
    TextAnchor Alignment;
    TextLayout Layout;
  };

  template <class T>
  void Restyle(T& property, const T& value) {
    if (std::exchange(property, value) != value) Invalidate();
  }

  TextStyle ShownStyle() const;
  const TextLayout& LayOut(std::optional<CachedLayout>& cache, Vec2 box) const;

  std::string _text;
  TextStyle _style;
  FontStyle _fontStyle = FontStyle::Normal;
  bool _alignmentTurns = true;
  mutable std::optional<CachedLayout> _placed;
  mutable std::optional<CachedLayout> _unwrapped;
  mutable std::optional<CachedLayout> _wrapped;
};

}  // namespace Kavento
