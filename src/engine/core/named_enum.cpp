/*
 * Recovers an enumeration's names and values by parsing the text of its declaration, then answers
 * lookups by linear search.
 */
#include "engine/core/named_enum.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/string_utils.h"

namespace Kavento {

// Follows the language's numbering: "NONE = 0, LOW = 2, MEDIUM" gives 0, 2 and 3. The names are
// views into `declaration`, which must outlive the table; NAMED_ENUM passes a string literal.
EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : _typeName(typeName) {
  std::int64_t next = 0;
  for (const std::string_view member : SplitViews(declaration, ',')) {
    const auto sides = SplitViews(member, '=');
    const std::string_view name = Trim(sides.front());
    // A trailing comma leaves an empty last piece.
    if (name.empty()) continue;
    const auto value = sides.size() > 1 ? ParseNumber<std::int64_t>(sides.back()) : next;
    if (!value) throw std::logic_error(fmt::format("{}::{} needs a decimal literal as its value", typeName, name));
    _members.push_back({name, *value});
    next = *value + 1;
  }
}

std::string EnumTable::NameOf(std::int64_t value) const {
  // When members share a value, the one declared first gives the name.
  const auto member = std::ranges::find(_members, value, &Member::value);
  return member != _members.end() ? std::string(member->name) : std::to_string(value);
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
  const auto member = std::ranges::find(_members, name, &Member::name);
  return member != _members.end() ? std::optional(member->value) : std::nullopt;
}

bool EnumTable::Has(std::int64_t value) const {
  return std::ranges::find(_members, value, &Member::value) != _members.end();
}

}  // namespace Kavento
