#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/types.h"

/// Filters and projections that build their result at once.
namespace Kavento::Faceton::MyLinq {

/// The elements that pass. Null pointers and handles are left out without being asked about.
template <class T, class Predicate>
std::vector<T> MyWhere(const std::vector<T>& source, Predicate predicate) {
  std::vector<T> result;
  for (const T& element : source) {
    if constexpr (requires { element.operator->(); } || std::is_pointer_v<T>) {
      if (!element) continue;
    }
    if (predicate(element)) result.push_back(element);
  }
  return result;
}

template <class Key, class Value, class Predicate>
OrderedMap<Key, Value> MyWhere(const OrderedMap<Key, Value>& source, Predicate predicate) {
  OrderedMap<Key, Value> result;
  for (const auto& pair : source) {
    if (predicate(pair)) result.insert(pair);
  }
  return result;
}

template <class T, class Selector>
auto MySelect(const std::vector<T>& source, Selector selector) {
  std::vector<std::decay_t<std::invoke_result_t<Selector&, const T&>>> result;
  result.reserve(source.size());
  for (const T& element : source) result.push_back(std::invoke(selector, element));
  return result;
}

}  // namespace Kavento::Faceton::MyLinq
