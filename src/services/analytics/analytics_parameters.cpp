/*
 * Formats whichever type an analytics value holds as plain text.
 */
#include "services/analytics/analytics_parameters.h"

namespace Kavento::Faceton {

std::string ToText(const AnalyticsValue& value) {
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

}  // namespace Kavento::Faceton
