#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {

/// A label that shows icons in place of their names, and colours its links, <a href=NAME>words</a>, and reports taps on
/// them. Icons and links follow the text by themselves.
class TextPicNew : public Text, public IPointerClickHandler, public IPointerHoverHandler {
 public:
  struct IconName {
    std::string Name;
    Kavento::Sprite Sprite;
    Vec2 Offset{0};
    Vec2 Scale{1};
  };

  /// With the name of the link.
  Event<std::string> onHrefClick;

  /// Call Regenerate() after changing one of these four.
  std::vector<IconName> inspectorIconList;
  /// An icon's size, in font sizes.
  float ImageScalingFactor = 1;
  /// As a colour tag takes it.
  std::string hyperlinkColor = "blue";
  Vec2 imageOffset{0};
  void Regenerate() { Invalidate(); }

  /// The text with its icon and colour tags.
  std::string GetOutputText() const;
  /// The pointer is over it. The icons then take the highlight of a button on the same object.
  bool Selected() const { return _selected; }

  void Draw(DrawList& list, const Rect& rect, Color color) const override;
  void OnPointerClick(const PointerEventData& event) override;
  void OnPointerEnter(const PointerEventData& /*event*/) override { Change(_selected, true); }
  void OnPointerExit(const PointerEventData& /*event*/) override { Change(_selected, false); }

 private:
  std::string ShownText() const override { return GetOutputText(); }
  std::string WithIconTags(std::string_view text) const;
  Color IconTint() const;

  bool _selected = false;
};

/// A themed label whose links have the accent colour.
Widget<TextPicNew> AddLinkText(Node parent, std::string name, const Theme::Type& type, std::string_view text = {});

}  // namespace Kavento::Faceton
