#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Defines, at namespace scope, an enumeration whose member names are known at run time. It may be of any length.
/// Explicit values are integer literals:  NAMED_ENUM(DevicePower, int, NONE = 0, LOW = 2, MEDIUM);
#define NAMED_ENUM(Name, Underlying, ...)                                           \
  enum class Name : Underlying { __VA_ARGS__ };                                     \
  [[maybe_unused]] inline const ::Kavento::EnumTable& NamesOfEnum(Name) {           \
    static const auto* const table = new ::Kavento::EnumTable(#Name, #__VA_ARGS__); \
    return *table;                                                                  \
  }                                                                                 \
  static_assert(true)

namespace Kavento {

/// The members of a NAMED_ENUM, in declaration order.
class EnumTable {
 public:
  struct Member {
    std::string_view name;
    std::int64_t value;
  };

  EnumTable(std::string_view typeName, std::string_view declaration);

  std::string_view Name() const { return _typeName; }
  const std::vector<Member>& Members() const { return _members; }

  /// The number itself where no member has the value.
  std::string NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view name) const;
  bool Has(std::int64_t value) const;

 private:
  std::string_view _typeName;
  std::vector<Member> _members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { NamesOfEnum(value); };

template <NamedEnum E>
std::string EnumName(E value) {
  return NamesOfEnum(value).NameOf(static_cast<std::int64_t>(value));
}

/// By exact member name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = NamesOfEnum(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
  return NamesOfEnum(value).Has(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : NamesOfEnum(E{}).Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace Kavento
