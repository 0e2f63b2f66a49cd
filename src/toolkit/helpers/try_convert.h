#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/named_enum.h"

namespace Kavento::Faceton {

/// What a text of the configuration can be read as, other than a text.
template <class T>
concept Convertible = std::is_arithmetic_v<T> || NamedEnum<T>;

/// Each TryConvert answers whether the text is valid, and leaves zero in `value` when it is not.
namespace AdvancedMethods {

/// "true" or "false", in any case.
bool TryConvert(std::string_view text, bool& value);
/// Decimal, or hexadecimal after "#", "0x" or "&h".
bool TryConvert(std::string_view text, std::int32_t& value);
bool TryConvert(std::string_view text, std::uint32_t& value);
/// With a full stop for the decimal point.
bool TryConvert(std::string_view text, float& value);
bool TryConvert(std::string_view text, double& value);
bool TryConvert(std::string_view text, std::string& value);

/// Exact member names or numbers; several, between commas, combine as flags. A failure is logged as an exception.
bool TryConvert(std::string_view text, const EnumTable& members, std::int64_t& value);

template <NamedEnum E>
bool TryConvert(std::string_view text, E& value) {
  std::int64_t number = 0;
  const bool converted =
      TryConvert(text, NamesOfEnum(value), number) && std::in_range<std::underlying_type_t<E>>(number);
  value = static_cast<E>(converted ? number : 0);
  return converted;
}

}  // namespace AdvancedMethods

}  // namespace Kavento::Faceton
