#pragma once

#include <string>

namespace Kavento::Faceton::AnalyticsBundleId {

/// The build number that support mails carry: the app's version code.
std::string BundleId();

}  // namespace Kavento::Faceton::AnalyticsBundleId
