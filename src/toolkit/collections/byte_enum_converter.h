#pragma once

#include <optional>
#include <utility>

#include "engine/storage/json.h"

namespace Kavento::Faceton {

/// Turns an 8-bit enumeration into its JSON number and back, whether or not a member has that number.
template <class T>
  requires std::same_as<std::underlying_type_t<T>, std::uint8_t>
struct ByteEnumConverter {
  static Json WriteJson(T value) { return static_cast<int>(value); }

  /// Nothing for null. Throws FormatError for anything else that is no byte.
  static std::optional<T> ReadJson(const Json& json) {
    if (json.IsNull()) return std::nullopt;
    if (!json.IsInteger() || !std::in_range<std::uint8_t>(json.AsInteger())) throw FormatError("expected a byte");
    return static_cast<T>(json.AsInteger());
  }
};

}  // namespace Kavento::Faceton
