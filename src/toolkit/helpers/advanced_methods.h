#pragma once

#include <stdexcept>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/types.h"
#include "toolkit/helpers/try_convert.h"

namespace Kavento::Faceton::AdvancedMethods {

/// Calls a callback, unless it is empty.
template <class... Parameters, class... Args>
void SafeInvoke(const Action<Parameters...>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

/// The default pair for an empty map; otherwise a position outside it throws std::out_of_range.
template <class Key, class Value>
std::pair<Key, Value> ElementAt(const OrderedMap<Key, Value>& dictionary, int position) {
  if (dictionary.empty()) return {};
  return dictionary.values_container().at(position);
}

/// -1 for a key that is absent.
template <class Key, class Value>
int IndexOf(const OrderedMap<Key, Value>& dictionary, const std::type_identity_t<Key>& key) {
  const auto entry = dictionary.find(key);
  return entry != dictionary.end() ? static_cast<int>(entry - dictionary.begin()) : -1;
}

/// True from the start of tomorrow on, later days included.
inline bool IsTomorrow(DateTime date) { return date >= DateTime::Today().AddDays(1); }

inline Vec2 ToVector2(Vec3 vector) { return {vector.x, vector.y}; }
inline Vec3 ToVector3(Vec2 vector) { return {vector, 0}; }

}  // namespace Kavento::Faceton::AdvancedMethods
