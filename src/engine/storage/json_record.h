#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/json.h"
#include "engine/storage/type_of.h"

namespace Kavento {

/// What becomes of a member that does not fit its field. Either way, names match in any case, unknown members are
/// ignored, and texts, numbers and flags convert into each other where nothing is lost.
enum class JsonMode {
  Strict,   ///< Throws FormatError, naming the member.
  Lenient,  ///< The field keeps its initial value, or the item is left out. Nothing is thrown.
};

Json ToJson(const StoredType& type, const void* value);
bool ReadJson(const Json& json, const StoredType& type, void* value, JsonMode mode);
/// Null for a blank text and, when lenient, for a malformed one.
Json ParseJsonDocument(std::string_view text, JsonMode mode);

/// The JSON form of a record, or of anything else that a field can hold (record.h).
template <class T>
Json ToJson(const T& value) {
  return ToJson(TypeOf<T>(), &value);
}

/// Nothing for null and, when lenient, for a value that is no T at all.
template <class T>
std::optional<T> FromJson(const Json& json, JsonMode mode = JsonMode::Strict) {
  T value{};
  if (json.IsNull() || !ReadJson(json, TypeOf<T>(), &value, mode)) return std::nullopt;
  return value;
}

/// FromJson of a text. A blank text gives nothing.
template <class T>
std::optional<T> ParseJson(std::string_view text, JsonMode mode = JsonMode::Strict) {
  return FromJson<T>(ParseJsonDocument(text, mode), mode);
}

}  // namespace Kavento
