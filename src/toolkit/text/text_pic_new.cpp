/*
 * Turns a label's text into marked-up text and draws the icons over it. Names of icons become quad
 * tags first, then the words of links get a colour tag, and the result is what the label lays out.
 * The layout keeps a box for each quad, which Draw matches to the icon list again by name. The
 * list therefore feeds both steps, and the text has to be regenerated when it changes.
 */
#include "toolkit/text/text_pic_new.h"

#include <fmt/format.h>

#include "engine/render/texture.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr std::string_view kLinkStart = "<a href=";
constexpr std::string_view kLinkEnd = "</a>";

// Takes one link a turn: copies everything up to the end of its opening tag, puts the colour tag
// around the words alone, and goes on behind the closing tag.
std::string WithColoredLinks(std::string_view text, std::string_view color) {
  std::string result;
  for (;;) {
    // A failed search yields npos, and a search that starts at npos fails too. So text with no
    // further link, or with one that is never closed, ends up in the return below and is appended
    // unchanged.
    const size_t tagEnd = text.find('>', text.find(kLinkStart));
    const size_t wordsEnd = text.find(kLinkEnd, tagEnd);
    if (wordsEnd == std::string_view::npos) return result.append(text);
    const size_t words = tagEnd + 1;
    result += fmt::format("{}<color={}>{}</color>{}", text.substr(0, words), color,
                          text.substr(words, wordsEnd - words), kLinkEnd);
    text.remove_prefix(wordsEnd + kLinkEnd.size());
  }
}

void DrawSprite(DrawList& list, const Sprite& sprite, const Rect& box, Color tint) {
  // An icon wins over a picture; a sprite with neither draws nothing.
  if (!sprite.Icon.empty()) return list.AddIcon(sprite.Icon, box, tint);
  if (!sprite.Picture) return;
  const Vec2 size(sprite.Picture->Size());
  // The smaller scale keeps the picture's proportions: 200 by 100 in a box of 50 by 50 has scales
  // 0.25 and 0.5, and is drawn 50 by 25 in the middle.
  const Vec2 scales = box.Size() / size;
  list.AddTexture(Rect::FromCenter(box.Center(), size * std::min(scales.x, scales.y)), sprite.Picture, tint);
}

}  // namespace

// Icons go first, so that their names cannot match inside the colour tags added afterwards.
std::string TextPicNew::GetOutputText() const { return WithColoredLinks(WithIconTags(GetText()), hyperlinkColor); }

void TextPicNew::Draw(DrawList& list, const Rect& rect, Color color) const {
  Text::Draw(list, rect, color);
  for (const InlineImage& placeholder : Layout().Images()) {
    const auto icon = std::ranges::find(inspectorIconList, placeholder.Name, &IconName::Name);
    if (icon == inspectorIconList.end()) continue;
    const Vec2 center = rect.min + placeholder.Box.Center() + imageOffset + icon->Offset;
    // The size is taken around the box's centre, so a larger icon spreads evenly and moves no
    // text: a font size of 40 with a factor of 1.5 and a scale of 1 gives 60 by 60.
    const Vec2 size = Layout().FontSize() * ImageScalingFactor * icon->Scale;
    // A picture has colours of its own; a one-colour icon is written in the text's.
    const Color ink = icon->Sprite.Picture ? Color::White().WithAlpha(color.a) : color;
    DrawSprite(list, icon->Sprite, Rect::FromCenter(center, size), ink * IconTint());
  }
}

void TextPicNew::OnPointerClick(const PointerEventData& event) {
  if (const TextLink* const link = LinkAt(event.Position)) onHrefClick.Raise(std::string(link->Id));
}

// Splits the text into pieces, icon by icon. With the names "ab" and then "a", the text "ab a"
// becomes the tag of "ab", a space and the tag of "a"; the "a" within the first tag stays as it
// is.
std::string TextPicNew::WithIconTags(std::string_view text) const {
  // Icons take their names in the order of the list, each name every place it occurs, but never within the tag of
  // an icon placed before it.
  struct Piece {
    std::string Text;
    bool IsTag = false;
  };
  std::vector<Piece> pieces{{std::string(text)}};
  for (const IconName& icon : inspectorIconList) {
    // An empty name is found at once everywhere and would take nothing off the rest, so the loop
    // below would never end.
    if (icon.Name.empty()) continue;
    const std::string tag = fmt::format("<quad name={} size={} width=1 />", icon.Name, FontSize());
    std::vector<Piece> split;
    for (Piece& piece : pieces) {
      if (piece.IsTag) {
        split.push_back(std::move(piece));
        continue;
      }
      std::string_view rest = piece.Text;
      for (size_t found; (found = rest.find(icon.Name)) != std::string_view::npos;) {
        if (found > 0) split.push_back({std::string(rest.substr(0, found))});
        split.push_back({tag, true});
        rest.remove_prefix(found + icon.Name.size());
      }
      if (!rest.empty()) split.push_back({std::string(rest)});
    }
    pieces = std::move(split);
  }
  std::string result;
  for (const Piece& piece : pieces) result += piece.Text;
  return result;
}

// White leaves the ink as it is, since the two are multiplied.
Color TextPicNew::IconTint() const {
  const auto* const button = Owner().GetComponent<Button>();
  if (!button || !button->IsActiveAndEnabled()) return Color::White();
  return _selected ? button->Colors.Highlighted : button->Colors.Normal;
}

Widget<TextPicNew> AddLinkText(Node parent, std::string name, const Theme::Type& type, std::string_view text) {
  const Widget<TextPicNew> label = AddNode(parent, std::move(name)).Add<TextPicNew>();
  Theme::SetType(*label, type);
  constexpr Color32 accent = Color32::From(Theme::kAccent);
  // Two digits a channel, padded with a zero: a channel of 10 is written 0A.
  label->hyperlinkColor = fmt::format("#{:02X}{:02X}{:02X}", accent.r, accent.g, accent.b);
  label->SetText(text);
  return label;
}

}  // namespace Kavento::Faceton
