/*
 * Writes an event to the log as its name, followed by one indented line for each parameter's key
 * and value.
 */
#include "services/analytics/analytics_platform.h"

#include "engine/core/log.h"

namespace Kavento::Faceton {

void TestAnalyticsPlatform::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
  std::string text = "[AnalyticsManager] " + name;
  for (const auto& [key, value] : parameters) text += fmt::format("\n\t[{}] = {}", key, ToText(value));
  Log::Info(text);
}

}  // namespace Kavento::Faceton
