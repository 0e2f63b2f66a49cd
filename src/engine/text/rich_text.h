#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Kavento {

/// What the tags around a character say of it.
struct Markup {
  static constexpr int kNone = -1;

  bool Bold = false;
  bool Italic = false;
  bool Underlined = false;
  std::optional<float> Size;
  std::optional<Color> Tint;
  int Link = kNone;   ///< An index into the text's links.
  int Image = kNone;  ///< An index into the text's images.
};

/// Text with its tags taken out and turned into the markup of each character.
struct RichText {
  /// Stands in the text for an inline image.
  static constexpr char32_t kImageCharacter = U'\uFFFC';

  struct Image {
    std::string Name;
    float Aspect = 1;
  };

  /// A tag left open lasts to the end. One that is unknown, malformed or closes nothing stays in the text.
  static RichText Parse(std::string_view text);
  static RichText Plain(std::string_view text);

  std::u32string Characters;
  std::vector<Markup> Markups;
  std::vector<std::string> Links;
  std::vector<Image> Images;
};

}  // namespace Kavento
