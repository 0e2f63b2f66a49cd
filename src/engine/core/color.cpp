/*
 * Turns HTML colour text into a Color and back. Parse sends text with a leading # to ParseHex and
 * looks up the rest by name, and text it cannot read gives nothing instead of a default.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include "engine/core/string_utils.h"

namespace Kavento {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
    {"fuchsia", 0xFF00FF}, {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xFFA500},
    {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00}};

std::optional<Color> ParseHex(std::string_view digits) {
  std::string full;
  // Short forms double each digit: "F80" becomes "FF8800", then gains an opaque "FF".
  for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
  if (full.size() == 6) full += "FF";
  std::uint32_t rgba = 0;
  const char* const end = full.data() + full.size();
  // Eight digits always fit in 32 bits, so stopping early can only mean a character that is not
  // hexadecimal.
  if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view html) {
  if (html.starts_with('#')) return ParseHex(html.substr(1));
  for (const auto& [name, rgb] : kNamedColors) {
    if (EqualsIgnoreCase(html, name)) return Hex(rgb);
  }
  return std::nullopt;
}

std::string Color::ToHtml() const {
  // Going through bytes clamps channels outside 0..1 and rounds the rest.
  const Color32 bytes = Color32::From(*this);
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace Kavento
