/*
 * Converts between UTF-8 and code points, and maps case by going through both. Bad input is no
 * error: decoding and encoding put the replacement character in place of what is no Unicode scalar
 * value. Both directions work from the number of continuation bytes.
 */
#include "engine/text/unicode.h"

#include <array>
#include <clocale>
#include <cwctype>

namespace Kavento {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
// Guards against overlong forms: C0 80 decodes to 0, below 0x80, and is replaced.
constexpr std::array<char32_t, 4> kSmallestWithContinuations{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned char, 4> kLeadWithContinuations{0x00, 0xC0, 0xE0, 0xF0};

bool IsScalarValue(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

  const int continuations = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // For C3 A9 this leaves 3, and the loop makes it 3 << 6 | 0x29, which is 0xE9.
  char32_t code = lead - kLeadWithContinuations[continuations];
  for (int i = 0; i < continuations; ++i) {
    // The offending byte stays in the text to start the next character, so E2 82 41 gives a
    // replacement and then A.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code >= kSmallestWithContinuations[continuations] && IsScalarValue(code) ? code : kReplacement;
}

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
  // Made once and kept for the life of the process; without C.UTF-8 the plain C locale serves.
  static const locale_t unicode = [] {
    const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale ? locale : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  std::u32string characters = DecodeUtf8(text);
  // One code point maps to one, so the count stays the same.
  for (char32_t& character : characters) character = map(character, unicode);
  return EncodeUtf8(characters);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (char32_t code : text) {
    if (!IsScalarValue(code)) code = kReplacement;
    int continuations = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    bytes += static_cast<char>(kLeadWithContinuations[continuations] | code >> 6 * continuations);
    while (continuations-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * continuations & 0x3F));
  }
  return bytes;
}

std::string ToUpperCase(std::string_view text) { return MapCase(text, towupper_l); }

std::string ToLowerCase(std::string_view text) { return MapCase(text, towlower_l); }

}  // namespace Kavento
