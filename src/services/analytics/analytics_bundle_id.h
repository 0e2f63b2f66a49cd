#pragma once

#include "services/android/android_native_helper.h"

namespace Kavento::Faceton::AnalyticsBundleId {

/// The build number that support mails carry.
inline std::string BundleId() { return DevVersion::Version(); }

}  // namespace Kavento::Faceton::AnalyticsBundleId
