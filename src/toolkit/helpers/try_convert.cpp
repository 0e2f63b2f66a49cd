/*
 * Reads configuration text as booleans, numbers, strings or enumeration values. The numeric
 * overloads run a parser that returns an optional, and Deliver turns that into the stored value
 * and the answer. Enumeration text is split at commas and its parts are combined bit by bit.
 */
#include "toolkit/helpers/try_convert.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/string_utils.h"
#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton::AdvancedMethods {
namespace {

template <class T>
bool Deliver(std::optional<T> parsed, T& value) {
  value = parsed.value_or(T{});
  return parsed.has_value();
}

template <class Integer>
std::optional<Integer> ParseHexadecimal(std::string_view digits) {
  // Parsed without a sign so that all bits can be given: "0xFFFFFFFF" read as a signed 32-bit
  // integer becomes -1.
  std::make_unsigned_t<Integer> bits = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
  // Digits must fill the rest of the text, so "0x1G" and a bare "0x" both fail.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return static_cast<Integer>(bits);
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  text = Trim(text);
  for (const std::string_view prefix : {"#", "0x", "&h"}) {
    // The prefix decides the base: "#10" is 16, while "10" is ten. A text shorter than the prefix
    // simply does not match.
    if (EqualsIgnoreCase(text.substr(0, prefix.size()), prefix))
      return ParseHexadecimal<Integer>(text.substr(prefix.size()));
  }
  return ParseNumber<Integer>(text);
}

template <class Real>
std::optional<Real> ParseFinite(std::string_view text) {
  const auto number = ParseNumber<Real>(text);
  // Infinity and NaN count as failures even if they parse.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

bool TryConvert(std::string_view text, bool& value) {
  // An invalid text also leaves false here, so only the return value tells it from "false".
  value = EqualsIgnoreCase(Trim(text), "true");
  return value || EqualsIgnoreCase(Trim(text), "false");
}

bool TryConvert(std::string_view text, std::int32_t& value) { return Deliver(ParseInteger<std::int32_t>(text), value); }

bool TryConvert(std::string_view text, std::uint32_t& value) {
  return Deliver(ParseInteger<std::uint32_t>(text), value);
}

bool TryConvert(std::string_view text, float& value) { return Deliver(ParseFinite<float>(text), value); }

bool TryConvert(std::string_view text, double& value) { return Deliver(ParseFinite<double>(text), value); }

bool TryConvert(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool TryConvert(std::string_view text, const EnumTable& members, std::int64_t& value) {
  value = 0;
  for (const std::string_view part : SplitViews(text, ',')) {
    const auto named = members.ValueOf(Trim(part));
    const auto number = named ? named : ParseNumber<std::int64_t>(part);
    if (!number) {
      DebugManager::LogException(std::invalid_argument(fmt::format("\"{}\" is no member of {}", part, members.Name())));
      // Earlier parts may already have set bits, which must not survive a failure.
      value = 0;
      return false;
    }
    // Parts worth 1 and 4 give 5.
    value |= *number;
  }
  return true;
}

}  // namespace Kavento::Faceton::AdvancedMethods
