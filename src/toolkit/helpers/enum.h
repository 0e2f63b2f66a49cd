/*
 * Picks a random member of a named enumeration and tells its extremes and its size.
 */
#pragma once

#include "engine/core/named_enum.h"
#include "toolkit/helpers/enumerable_extensions.h"

namespace Kavento::Faceton {

/// Questions about the members of an enumeration.
template <NamedEnum T>
struct Enum {
  static T GetRandom() { return IEnumerableExtensions::GetRandom(EnumValues<T>()); }
  // The largest numeric value, not a position: members 1 and 5 give 5. The enumeration needs at
  // least one member.
  static int GetMax() { return static_cast<int>(std::ranges::max(EnumValues<T>())); }
  static int GetMin() { return static_cast<int>(std::ranges::min(EnumValues<T>())); }
  static int GetCount() { return static_cast<int>(NamesOfEnum(T{}).Members().size()); }
};

}  // namespace Kavento::Faceton
