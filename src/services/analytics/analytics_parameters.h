#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/types.h"

namespace Kavento::Faceton {

/// The exact type counts: each adapter converts by it.
using AnalyticsValue = std::variant<std::string, bool, int32_t, uint32_t, int64_t, float, double>;
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

/// The adapters that an event goes to, as flags.
enum class Analytics { Firebase = 1, Adjust = 2, Test = 4, All = 7 };

std::string ToText(const AnalyticsValue& value);

}  // namespace Kavento::Faceton
