/*
 * Shapes text into one entry per code point, free of font size because advances are in ems.
 * ShapeText makes the array, and each later pass walks the same indexes and fills in its own
 * fields: embedding levels by paragraph, line breaks, faces, then glyphs. Shaping comes last
 * because it cuts the text into runs of equal face and level.
 */
#include "engine/text/shaped_text.h"

#include <fribidi.h>
#include <linebreak.h>

#include <algorithm>
#include <span>

namespace Kavento {
namespace {

bool IsNewline(char32_t code) { return code == U'\n' || code == U'\u2028' || code == U'\u2029'; }

bool IsControl(char32_t code) { return code < U' ' || (code >= 0x7F && code < 0xA0) || IsNewline(code); }

/// Marks and joiners must be shaped together with the letter before them.
bool ClingsToPrevious(char32_t code) {
  const FriBidiCharType type = fribidi_get_bidi_type(code);
  return type == FRIBIDI_TYPE_NSM || type == FRIBIDI_TYPE_BN;
}

void ResolveParagraphLevels(std::u32string_view text, std::span<ShapedCharacter> characters) {
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  const auto* codes = reinterpret_cast<const FriBidiChar*>(text.data());
  std::vector<FriBidiCharType> types(length);
  std::vector<FriBidiBracketType> brackets(length);
  std::vector<FriBidiLevel> levels(length);
  // A neutral direction lets the library take it from the first strong character; the call writes
  // back what it found.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  fribidi_get_bidi_types(codes, length, types.data());
  fribidi_get_bracket_types(codes, length, types.data(), brackets.data());
  // Zero means failure, and the entries then keep level 0, left to right.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) return;
  for (int i = 0; i < length; ++i) {
    characters[i].Level = levels[i];
    characters[i].ParagraphLevel = FRIBIDI_IS_RTL(direction) ? 1 : 0;
  }
}

void ResolveLevels(std::u32string_view text, std::span<ShapedCharacter> characters) {
  for (size_t start = 0, end = 1; end <= text.size(); ++end) {
    // A newline belongs to the paragraph that it ends, and each paragraph finds its own direction.
    // The last paragraph ends with the text, newline or not.
    if (end < text.size() && !IsNewline(text[end - 1])) continue;
    ResolveParagraphLevels(text.substr(start, end - start), characters.subspan(start, end - start));
    start = end;
  }
}

void FindBreaks(std::u32string_view text, std::span<ShapedCharacter> characters) {
  [[maybe_unused]] static const bool initialized = (init_linebreak(), true);
  std::vector<char> breaks(text.size());
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsNewline(text[i])) {
      characters[i].BreakAfter = LineBreak::Required;
    } else if (breaks[i] == LINEBREAK_ALLOWBREAK) {
      characters[i].BreakAfter = LineBreak::Allowed;
    }
  }
}

FontWeight Emboldened(FontWeight weight) {
  return weight < FontWeight::SemiBold ? FontWeight::Bold : FontWeight::ExtraBold;
}

void ChooseFaces(std::u32string_view text, FontWeight weight, std::span<ShapedCharacter> characters) {
  FontFace* previous = nullptr;
  for (size_t i = 0; i < text.size(); ++i) {
    ShapedCharacter& character = characters[i];
    // Tested first, because many control characters are boundary neutrals too. The null face also
    // keeps a mark from clinging across an image.
    if (IsControl(text[i]) || character.Style.Image != Markup::kNone) {
      character.Face = nullptr;
    } else if (previous && ClingsToPrevious(text[i])) {
      character.Face = previous;
    } else {
      character.Face = &FontFace::For(text[i], character.Style.Bold ? Emboldened(weight) : weight);
    }
    previous = character.Face;
  }
}

void ShapeRuns(std::u32string_view text, std::span<ShapedCharacter> characters) {
  const int length = static_cast<int>(text.size());
  for (int start = 0, end = 1; end <= length; ++end) {
    const ShapedCharacter& first = characters[start];
    // Size and tint do not end a run, so letters on both sides of a colour tag are still shaped
    // together.
    if (end < length && characters[end].Face == first.Face && characters[end].Level == first.Level) continue;
    if (first.Face) {
      for (const ShapedGlyph& glyph : first.Face->Shape(text, start, end - start, first.Level % 2 != 0)) {
        // The glyph's character counts from the start of the whole text, not of the run. A
        // character may get several glyphs, or none when it joined a ligature.
        characters[glyph.Character].Glyphs.push_back(glyph);
        characters[glyph.Character].Advance += glyph.Advance;
      }
    }
    start = end;
  }
}

}  // namespace

std::vector<ShapedCharacter> ShapeText(const RichText& text, FontWeight weight) {
  std::u32string codes = text.Characters;
  if (codes.empty()) return {};
  // One for one, so indexes still match the markups. As a control character a tab would get no
  // face and no width.
  std::ranges::replace(codes, U'\t', U' ');

  std::vector<ShapedCharacter> characters(codes.size());
  for (size_t i = 0; i < codes.size(); ++i) {
    const Markup& style = characters[i].Style = text.Markups[i];
    characters[i].IsSpace = codes[i] == U' ' || IsControl(codes[i]);
    // Images are one em high, so the aspect is the width in ems.
    if (style.Image != Markup::kNone) characters[i].Advance = text.Images[style.Image].Aspect;
  }
  ResolveLevels(codes, characters);
  FindBreaks(codes, characters);
  ChooseFaces(codes, weight, characters);
  ShapeRuns(codes, characters);
  return characters;
}

}  // namespace Kavento
