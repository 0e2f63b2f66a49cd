/*
 * Escapes text byte by byte, whatever its encoding.
 */
#include "engine/net/url.h"

#include <fmt/format.h>

namespace Kavento {
namespace {

bool IsUnreserved(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
         letter == '-' || letter == '.' || letter == '_' || letter == '~';
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char letter : text) {
    if (IsUnreserved(letter)) {
      escaped += letter;
    } else {
      // Without the cast a negative char would be printed with a minus sign. "é" in UTF-8 becomes
      // "%C3%A9".
      fmt::format_to(std::back_inserter(escaped), "%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return escaped;
}

}  // namespace Kavento
