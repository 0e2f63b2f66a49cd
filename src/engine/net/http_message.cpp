/*
 * Looks up a header by going through the list in order, so the first of several with one name
 * wins.
 */
#include "engine/net/http_message.h"

#include "engine/core/string_utils.h"

namespace Kavento {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [header, value] : Headers) {
    if (EqualsIgnoreCase(header, name)) return value;
  }
  return std::nullopt;
}

}  // namespace Kavento
