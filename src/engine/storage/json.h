#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/format_error.h"

namespace Kavento {

/// Any JSON value; an object keeps its members in order. Looking into it never throws: what is missing reads as null,
/// and what has another type reads as the fallback. Data of a known shape is better read into a record (record.h).
///
///   Json line = Json::Object{{"event", "start"}, {"tags", Json::Array{1, 2}}};
///   bool fill = settings["ads"]["fill"].AsBool(true);
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(int64_t value);
  template <std::integral Integer>
  Json(Integer value) : Json(static_cast<int64_t>(value)) {}
  Json(float value);
  Json(double value);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(Array items);
  Json(Object members);

  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  /// Throws FormatError, naming the line and the column.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);

  /// On one line, without spaces.
  std::string Text() const;
  /// A member to a line, for people to read.
  std::string IndentedText() const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool(bool fallback = false) const;
  int64_t AsInteger(int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;
  /// Empty unless this is an array.
  const Array& Items() const;
  /// Empty unless this is an object.
  const Object& Members() const;

  /// The member of exactly this name, or nullptr.
  const Json* Find(std::string_view name) const;
  const Json& operator[](std::string_view name) const;

  /// Replaces or appends a member. A value that is no object becomes one.
  void Set(std::string_view name, Json value);
  /// Appends an item. A value that is no array becomes one.
  void Add(Json item);

  bool operator==(const Json& other) const;

 private:
  class Builder;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

struct Json::Member {
  std::string Name;
  Json Value;

  bool operator==(const Member&) const = default;
};

}  // namespace Kavento
