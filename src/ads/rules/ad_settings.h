#pragma once

#include <string>
#include <vector>

/// The data-processing options of the Facebook Audience Network. A failure on the Java side is logged.
namespace Kavento::Faceton::AdSettings {

void SetDataProcessingOptions(const std::vector<std::string>& options);
void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

}  // namespace Kavento::Faceton::AdSettings
