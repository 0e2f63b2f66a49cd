#pragma once

#include <string_view>

namespace Kavento {

/// Tells types apart, also those that are only declared.
using TypeId = const void*;

template <class T>
inline constexpr char kTypeTag = 0;

template <class T>
inline constexpr TypeId kTypeId = &kTypeTag<T>;

/// The name of T without its namespaces, for messages and object names.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name = name.substr(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of("<;]"));
  return name.substr(name.rfind(':') + 1);
}

}  // namespace Kavento
