/*
 * Turns tagged UTF-8 text into code points with one markup each. The parser walks the input from
 * the left and takes each piece either as a tag that applies or as literal text, decoded with the
 * markup of the innermost open tag. Open tags sit on a stack, and each entry holds the full markup
 * inside it, so closing a tag needs no undoing. A parser serves for one text, since its result is
 * moved out.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/text/unicode.h"

namespace Kavento {
namespace {

constexpr float kLargestNumber = 2000;

std::string_view Unquoted(std::string_view value) {
  const bool quoted =
      value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
  return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> PositiveNumber(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be the number, so 12px fails. The comparison is written so that NaN, which
  // from_chars accepts, fails too.
  if (error != std::errc() || end != text.end() || !(number > 0 && number <= kLargestNumber)) return std::nullopt;
  return number;
}

/// What stands between the angle brackets of an opening tag.
struct Tag {
  std::string_view Body;

  std::string_view Name() const { return Body.substr(0, Body.find_first_of(" =")); }

  std::string_view Value() const {
    const std::string_view rest = Body.substr(Name().size());
    return rest.starts_with('=') ? Unquoted(rest.substr(1)) : std::string_view();
  }

  std::string_view Attribute(std::string_view name) const {
    // The leading space keeps a key from matching the tail of a longer one, as name would in
    // filename.
    const std::string key = " " + std::string(name) + "=";
    const size_t start = Body.find(key);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = Body.substr(start + key.size());
    return Unquoted(rest.substr(0, rest.find(' ')));
  }
};

class Parser {
 public:
  RichText Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t tagEnd = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
      if (tagEnd != std::string_view::npos && text[tagEnd] == '>' && Apply(text.substr(1, tagEnd - 1))) {
        text.remove_prefix(tagEnd + 1);
        continue;
      }
      // The search starts at 1 to step over a rejected tag's own bracket, so that at least one
      // byte is taken and the loop ends.
      const std::string_view literal = text.substr(0, text.find('<', 1));
      Append(DecodeUtf8(literal), Current());
      text.remove_prefix(literal.size());
    }
    return std::move(_text);
  }

 private:
  struct OpenTag {
    std::string_view Name;
    Markup Inside;
  };

  Markup Current() const { return _open.empty() ? Markup() : _open.back().Inside; }

  void Append(std::u32string_view characters, const Markup& markup) {
    _text.Characters += characters;
    _text.Markups.resize(_text.Characters.size(), markup);
  }

  bool Apply(std::string_view body) {
    if (body.starts_with('/')) return Close(body.substr(1));
    const Tag tag{body};
    if (tag.Name() == "quad") return AddImage(tag);
    const std::optional<Markup> inside = MarkupInside(tag);
    if (inside) _open.push_back({tag.Name(), *inside});
    return inside.has_value();
  }

  /// Closes what was opened inside the tag too.
  bool Close(std::string_view name) {
    // Searches from the innermost tag outwards. With b and then i open, closing b drops both, and
    // a later closing i finds nothing and stays in the text.
    const auto tag = std::find_if(_open.rbegin(), _open.rend(), [&](const OpenTag& open) { return open.Name == name; });
    if (tag == _open.rend()) return false;
    _open.erase(std::prev(tag.base()), _open.end());
    return true;
  }

  std::optional<Markup> MarkupInside(const Tag& tag) {
    Markup markup = Current();
    // For b, i and u the letter must be the whole body; anything after it makes the tag unknown.
    if (tag.Body == "b") {
      markup.Bold = true;
    } else if (tag.Body == "i") {
      markup.Italic = true;
    } else if (tag.Body == "u") {
      markup.Underlined = true;
    } else if (tag.Name() == "size") {
      markup.Size = PositiveNumber(tag.Value());
      if (!markup.Size) return std::nullopt;
    } else if (tag.Name() == "color") {
      markup.Tint = Color::Parse(tag.Value());
      if (!markup.Tint) return std::nullopt;
    } else if (tag.Name() == "a" || tag.Name() == "link") {
      const std::string_view id = tag.Name() == "a" ? tag.Attribute("href") : tag.Value();
      // Fails before the link is added, so a rejected tag leaves no entry behind.
      if (id.empty()) return std::nullopt;
      markup.Link = static_cast<int>(_text.Links.size());
      _text.Links.emplace_back(id);
    } else if (tag.Name() != "material") {
      return std::nullopt;
    }
    // A material tag gets here with the markup unchanged, so it vanishes from the text without
    // effect.
    return markup;
  }

  // Takes effect at once and opens nothing, so no closing tag belongs to it. A missing or bad size
  // keeps the surrounding one, and a missing or bad width gives a square.
  bool AddImage(const Tag& tag) {
    const std::string_view name = tag.Attribute("name");
    if (name.empty()) return false;
    Markup markup = Current();
    if (const auto size = PositiveNumber(tag.Attribute("size"))) markup.Size = size;
    markup.Image = static_cast<int>(_text.Images.size());
    _text.Images.push_back({std::string(name), PositiveNumber(tag.Attribute("width")).value_or(1)});
    Append({&RichText::kImageCharacter, 1}, markup);
    return true;
  }

  RichText _text;
  std::vector<OpenTag> _open;
};

}  // namespace

RichText RichText::Parse(std::string_view text) { return Parser().Parse(text); }

RichText RichText::Plain(std::string_view text) {
  RichText plain{.Characters = DecodeUtf8(text)};
  plain.Markups.resize(plain.Characters.size());
  return plain;
}

}  // namespace Kavento
